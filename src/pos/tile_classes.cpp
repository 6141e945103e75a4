/*
 * Turns class names into widgets. Two tables map lower-case names to factories, one for tiles and
 * pagers and one for table buttons, and small templates build those factories to suit the order in
 * which each constructor takes its arguments. `makeTile` and `makeTableButton` look a name up and
 * call what they find, and `makeTileRow` uses `makeTile` to fill a whole grid. To add a class,
 * enter it in the right table under a lower-case key.
 */
#include "pos/tile_classes.h"

#include "pos/goods_tiles.h"
#include "pos/light_tiles.h"
#include "pos/option_tiles.h"

#include "pos/table_buttons.h"
#include <QFrame>
#include <QGridLayout>

namespace revoz::pos {

namespace {

// The given values stand between the name and the parent in the constructor call. They are
// captured by copy, so the factory can be called long after `made` has returned.
template <class Kind, class... Given>
TileFactory made(Given... given) {
    return [=](Host& host, const QString& name, QWidget* parent) -> QWidget* {
        auto* tile = new Kind(host, name, given..., parent);
        return tile;
    };
}

// The name asked for is dropped, because these constructors take none.
template <class Kind, class... Given>
TileFactory pager(Given... given) {
    return [=](Host& host, const QString&, QWidget* parent) -> QWidget* { return new Kind(host, given..., parent); };
}

/// A class whose constructor takes the parent right after the name.
template <class Kind>
TileFactory parentFirst() {
    return [](Host& host, const QString& name, QWidget* parent) -> QWidget* { return new Kind(host, name, parent); };
}

// The return type is spelled out so that the lambda yields the base pointer. Callers may cast it
// back to the class registered under the name, as the map form does.
template <class Kind>
TableFactory table() {
    return [](MapHost& host, std::int64_t key, QWidget* parent) -> TableButtonBase* {
        return new Kind(host, key, parent);
    };
}

/// The class's own entry of `classes`, found in any letter case; null when there is none.
template <class Factory>
const Factory* classOf(const std::map<QString, Factory>& classes, const QString& className) {
    // The query is trimmed and lowered but the keys are not, so a key with a capital letter could
    // not be found. The pointer returned leads into the map, which must outlive it; both maps here
    // are static.
    const auto found = classes.find(className.trimmed().toLower());
    return found == classes.end() ? nullptr : &found->second;
}

// `LightPager` takes its flag after the parent, which `pager` cannot express, so it has a factory
// of its own.
TileFactory lightPager(bool tastes) {
    return
        [=](Host& host, const QString&, QWidget* parent) -> QWidget* { return new LightPager(host, parent, tastes); };
}

} // namespace

const std::map<QString, TileFactory>& tileClasses() {
    static const std::map<QString, TileFactory> classes{
        {"mmenubtn", made<MenuButton>()},
        {"kmenubtn", made<CategoryButton>()},
        {"gmenubtn", made<DishButton>()},
        {"gmenubtns", made<OptionTile>()},
        {"gmenubtno", made<GroupTile>(false)},
        {"gmenubtnp", made<GroupTile>(true)},
        {"pointbtn", pager<Pager>()},
        {"pointbtns", pager<OptionPager>(false)},
        {"pointbtnp", pager<OptionPager>(true)},
        {"thobj", parentFirst<GoodsTile>()},
        {"thobjs", parentFirst<ServerGoodsTile>()},
        {"thobjp", parentFirst<CompactGoodsTile>()},
        {"tmenubtn", parentFirst<LightMenuButton>()},
        {"tgmenubtn", parentFirst<LightGoodsButton>()},
        {"tamenubtn", parentFirst<TasteButton>()},
        {"pointbtnt", lightPager(false)},
        {"tapointbtn", lightPager(true)},
    };
    return classes;
}

QWidget* makeTile(const QString& className, Host& host, const QString& name, QWidget* parent) {
    const TileFactory* factory = classOf(tileClasses(), className);
    return factory ? (*factory)(host, name, parent) : nullptr;
}

const std::map<QString, TableFactory>& tableClasses() {
    static const std::map<QString, TableFactory> classes{
        {"tablebtn", table<TableButton>()},
        {"qztablebtn", table<LightTableButton>()},
    };
    return classes;
}

TableButtonBase* makeTableButton(const QString& className, MapHost& host, std::int64_t key, QWidget* parent) {
    const TableFactory* factory = classOf(tableClasses(), className);
    return factory ? (*factory)(host, key, parent) : nullptr;
}

QWidget* makeTileRow(Host& host, const QString& container, const QString& tileClass, const QString& prefix, int slots,
                     int columns, const QString& pagerClass, const std::function<void(QWidget& tile)>& made) {
    // The frame is made without a parent, so the caller has to place it or delete it.
    auto* frame = new QFrame;
    frame->setObjectName(container);
    auto* grid = new QGridLayout(frame);
    grid->setSpacing(4);
    for (int i = 1; i <= slots; ++i) {
        // `tileClass` has to be a name from `tileClasses`, because the tile is used without a test
        // for null.
        QWidget* tile = makeTile(tileClass, host, prefix + QString::number(i), frame);
        if (made)
            made(*tile);
        grid->addWidget(tile, (i - 1) / columns, (i - 1) % columns);
    }
    if (!pagerClass.isEmpty()) {
        QWidget* pager = makeTile(pagerClass, host, "point1", frame);
        grid->addWidget(pager, (slots - 1) / columns, (slots - 1) % columns);
        pager->raise();
    }
    return frame;
}

} // namespace revoz::pos
