// The tiles, pagers and table buttons by the class names a host asks for them by, in any letter case: a host that
// builds its rows or its floor from a description makes each slot or table by its class.
#pragma once

#include "pos/host.h"

#include <QWidget>

#include <cstdint>

#include <functional>
#include <map>

namespace revoz::pos {

class MapHost;
class TableButtonBase;

using TileFactory = std::function<QWidget*(Host& host, const QString& name, QWidget* parent)>;

/// By lower-case class name.
const std::map<QString, TileFactory>& tileClasses();

/// A new tile or pager of that class, named `name` (a pager is always `point1`), in `parent`; null for a class
/// there is none of.
QWidget* makeTile(const QString& className, Host& host, const QString& name, QWidget* parent);

using TableFactory = std::function<TableButtonBase*(MapHost& host, std::int64_t key, QWidget* parent)>;

/// The table buttons by lower-case class name.
const std::map<QString, TableFactory>& tableClasses();

/// A new table button of that class for the table of `key`, named `Tablebtn<key>`, in `parent`; null for a class
/// there is none of.
TableButtonBase* makeTableButton(const QString& className, MapHost& host, std::int64_t key, QWidget* parent);

/// A row of `slots` tiles of one class, named `prefix`1, `prefix`2 …, `columns` to a line, in a frame named
/// `container`; `made` is told of each tile. With a pager class, its pager `point1` stands over the last slot: a row
/// that pages shows one entry fewer.
QWidget* makeTileRow(Host& host, const QString& container, const QString& tileClass, const QString& prefix, int slots,
                     int columns, const QString& pagerClass = {}, const std::function<void(QWidget& tile)>& made = {});

} // namespace revoz::pos
