// The user guide, from the free table `helpqz.dbf` of the working folder.
//
// The guide comes with the program as Markdown (`assets/help/guide.md`). A line `<!-- CH07 -->` starts a topic and
// gives its code; the heading that follows is its title. The table is written from it when it is missing, and again
// when the program's version changes.
#pragma once

#include "framework/workspace.h"

namespace revoz {

struct HelpqzTable : Table {
    HelpqzTable() : Table("helpqz") {}
    TextField topic = text("topic", 70);
    TextField details = memo("details"); ///< Markdown
    TextField code = text("class", 20);  ///< what forms name a topic by, such as "CH07"
};
inline const HelpqzTable helpqz;

/// The topics of a guide, in its order. What stands before the first topic is left out.
std::vector<Row> guideTopics(const QString& markdown);
/// Writes the program's guide into `helpqz.dbf`, in place of one that is there only when `replace` is true.
void layOutHelp(const Context& context, bool replace);

/// Opens the guide at a topic, or at its first. False, and nothing shown, when there is no such topic.
bool showHelp(Workspace& app, const QString& topic = {});

} // namespace revoz
