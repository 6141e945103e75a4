/*
 * Both searches make the same pass over the whole table of the field and differ only in the Text
 * method passed as `matches`.
 */
#include "masterdata/rules/text_search.h"

namespace revoz {
namespace {

using Comparison = bool (Text::*)(const Text&) const;

ResultSet search(DataFolder& data, const TextField& field, Comparison matches, const Text& part) {
    ResultSet hits = data.read([&](Reader& db) {
        ResultSet found(field.table->shape());
        for (const Row& row : db.all(*field.table)) {
            // The part is compared as given, so callers trim it first. `field` must belong to the
            // table that is searched.
            if ((row[field].*matches)(part))
                found.add(row);
        }
        return found;
    });
    hits.sortBy({field});
    return hits;
}

} // namespace

ResultSet rowsContaining(DataFolder& data, const TextField& field, const Text& part) {
    return search(data, field, &Text::contains, part);
}

ResultSet rowsBeginningWith(DataFolder& data, const TextField& field, const Text& part) {
    return search(data, field, &Text::beginsWith, part);
}

} // namespace revoz
