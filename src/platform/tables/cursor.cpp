/*
 * Keeps a cursor's listeners as weak pointers and calls those whose subscription still lives.
 */
#include "platform/tables/cursor.h"

namespace revoz {

Cursor::Subscription Cursor::subscribe(std::function<void(Change)> listener) {
    auto subscription = std::make_shared<std::function<void(Change)>>(std::move(listener));
    std::erase_if(listeners_, [](const auto& known) { return known.expired(); });
    listeners_.push_back(subscription);
    return subscription;
}

void Cursor::notify(Change change) {
    // An index stays usable when a listener subscribes and the vector reallocates, as an iterator
    // would not.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        if (const auto listener = listeners_[i].lock())
            (*listener)(change);
    }
}

} // namespace revoz
