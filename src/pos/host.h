// What the ordering tiles know of the form that holds them: its state, its data and its controls by their built
// names ("goodctn", "gbtn3", "point1"), found in any letter case. A host that names its containers, slots and pagers
// so needs nothing more.
#pragma once

#include "pos/rules/host_state.h"
#include "pos/rules/row_source.h"

#include <QWidget>

namespace revoz {
class Workspace;
class DataFolder;
class Marks;
} // namespace revoz

namespace revoz::pos {

class Pager;

class Host {
public:
    Host(QWidget& root, HostState& state, Workspace& app) : state(state), app(app), root_(root) {}
    virtual ~Host() = default;

    /// A container of the form, by name in any letter case; null when the form has none.
    QWidget* container(const QString& name) const;
    /// Slot `<prefix><i>` of a container.
    template <class T>
    T* slot(const QString& containerName, const QString& prefix, int i) const {
        return dynamic_cast<T*>(child(container(containerName), prefix + QString::number(i)));
    }
    /// The container's pager `point1`.
    Pager* pager(const QString& containerName) const;

    HostState& state;
    Workspace& app;
    DataFolder& data() const;

private:
    static QWidget* child(QWidget* parent, const QString& name);
    QWidget& root_;
};

/// Runs `work` on the rows of the host's path: the data folder, or the server when `psqlquery` is set, under `names`
/// there (the ordering tables' own when empty). False when a statement on the server failed, which has then been
/// said ("無法建立通道,請重新進入系統").
bool readOnHostPath(Host& host, const std::function<void(RowSource&)>& work, const ServerNames& names = {});
/// The same with a result; none when the server failed.
template <class Work>
auto readOnHost(Host& host, Work&& work) -> std::optional<decltype(work(std::declval<RowSource&>()))> {
    std::optional<decltype(work(std::declval<RowSource&>()))> result;
    if (!readOnHostPath(host, [&](RowSource& source) { result.emplace(work(source)); }))
        return std::nullopt;
    return result;
}

/// The word before "$" in a tile's price: "NT", or the host's own currency word (0/92, when 0/95 is "!").
QString priceWord(const Marks& marks);

} // namespace revoz::pos
