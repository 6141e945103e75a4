// The tiles and pagers by the class names a host asks for them by, in any letter case: a host that builds its rows
// from a description makes each slot by its class.
#pragma once

#include "pos/host.h"

#include <QWidget>

#include <functional>
#include <map>

namespace revoz::pos {

using TileFactory = std::function<QWidget*(Host& host, const QString& name, QWidget* parent)>;

/// By lower-case class name.
const std::map<QString, TileFactory>& tileClasses();

/// A new tile or pager of that class, named `name` (a pager is always `point1`), in `parent`; null for a class
/// there is none of.
QWidget* makeTile(const QString& className, Host& host, const QString& name, QWidget* parent);

} // namespace revoz::pos
