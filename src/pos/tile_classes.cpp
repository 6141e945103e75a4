#include "pos/tile_classes.h"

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
    };
    return classes;
}

QWidget* makeTile(const QString& className, Host& host, const QString& name, QWidget* parent) {
    const auto found = tileClasses().find(className.trimmed().toLower());
    return found == tileClasses().end() ? nullptr : found->second(host, name, parent);
}

} // namespace revoz::pos
