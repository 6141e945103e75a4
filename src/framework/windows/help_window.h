// The user guide, from the free table `helpqz.dbf` of the working folder.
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

/// Opens the guide at a topic, or at its first. False, and nothing shown, when there is no guide or no such topic.
bool showHelp(Workspace& app, const QString& topic = {});

} // namespace revoz
