#include "pos/tile_classes.h"

#include "pos/goods_tiles.h"
#include "pos/light_tiles.h"
#include "pos/option_tiles.h"

namespace revoz::pos {

namespace {

template <class Kind, class... Given>
TileFactory made(Given... given) {
    return [=](Host& host, const QString& name, QWidget* parent) -> QWidget* {
        auto* tile = new Kind(host, name, given..., parent);
        return tile;
    };
}

template <class Kind, class... Given>
TileFactory pager(Given... given) {
    return [=](Host& host, const QString&, QWidget* parent) -> QWidget* { return new Kind(host, given..., parent); };
}

/// A class whose constructor takes the parent right after the name.
template <class Kind>
TileFactory parentFirst() {
    return [](Host& host, const QString& name, QWidget* parent) -> QWidget* { return new Kind(host, name, parent); };
}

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
    const auto found = tileClasses().find(className.trimmed().toLower());
    return found == tileClasses().end() ? nullptr : found->second(host, name, parent);
}

} // namespace revoz::pos
