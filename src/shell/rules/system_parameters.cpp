/*
 * Carries the system parameters between the settings and the boxes of a panel, in both directions.
 * The lists of places below drive both, so a place added to one of them is shown and stored alike.
 * A box's field name is made from its place in the mark strings, which lets the two directions
 * meet on the same box without a table of names.
 */
#include "shell/rules/system_parameters.h"

namespace revoz {
namespace {

// Each of these is one stored digit counted from 0, while its box counts from 1.
constexpr Mark options[] = {mark::dateStyle,     mark::rights,           mark::forecastInReports, mark::customPictures,
                            mark::bankNumbering, mark::voucherNumbering, mark::forecastNumbering};

std::vector<Mark> withUserFields(std::vector<Mark> places, Mark customers, Mark suppliers) {
    // Customer and supplier places alternate, giving ten places for the five user fields.
    for (int i = 0; i < parameter::userFields; ++i)
        places.insert(places.end(), {customers[i], suppliers[i]});
    return places;
}

std::vector<Mark> texts() {
    std::vector places{mark::ledgerFolder, mark::salesFolder, mark::pictureFolder, mark::logoPicture,
                       mark::bannerPicture};
    for (int i = 0; i < parameter::voucherItems; ++i)
        places.push_back(mark::voucherItems[i]);
    return withUserFields(places, mark::customerCaptions, mark::supplierCaptions);
}

std::vector<Mark> ticks() {
    return withUserFields({}, mark::customerShown, mark::supplierShown);
}

/// "mark1_253".
std::string nameOf(Mark place) {
    // The string and the start together tell places apart, so two boxes clash only if their places
    // begin at the same spot.
    return std::string("mark") + place.string + '_' + std::to_string(place.start);
}

} // namespace

TextField parameter::text(Mark place) {
    return {nameOf(place), place.width};
}

NumberField parameter::option(Mark place) {
    return {nameOf(place), 2};
}

FlagField parameter::tick(Mark place) {
    return FlagField(nameOf(place));
}

void showParameters(const Settings& settings, const std::function<void(const AnyField&, const Value&)>& show) {
    const Marks& marks = settings.marks;
    for (const Mark place : options)
        show(parameter::option(place), marks.digit(place) + 1);
    for (const Mark place : ticks())
        show(parameter::tick(place), marks.isOn(place));
    for (const Mark place : texts()) // as stored, a filling of zeros too
        show(parameter::text(place), Text::fromBytes(marks.string(place.string).substr(place.start - 1, place.width)));
    // Must follow the loop above, which has already shown the empty folder; this later value
    // replaces it in the box.
    if (marks.text(mark::pictureFolder).empty())
        show(parameter::text(mark::pictureFolder), "jpg\\");
    show(parameter::decimals, marks.amountDecimals());
    show(parameter::formColour, settings._xformrgb);
    show(parameter::temporaryFolder, Text::lossy(settings._xtemppath));
    show(parameter::backupDisk, Text::lossy(settings._xbkdisk));
    show(parameter::backupFolder, Text::lossy(settings._xbkdir));
}

// Works on its own copy of the settings, so the caller's stay unchanged until it takes over the
// result.
Settings withParameters(Settings settings, const Panel& boxes) {
    Marks& marks = settings.marks;
    for (const Mark place : options)
        marks.put(place, char('0' + boxes.option(parameter::option(place)) - 1));
    for (const Mark place : ticks())
        marks.put(place, boxes[parameter::tick(place)] ? '1' : '0');
    for (const Mark place : texts())
        marks.put(place, boxes[parameter::text(place)].trimmed());
    // The box is one character wide, so the number fits the single digit of its place.
    marks.put(mark::amountDecimals, char('0' + boxes[parameter::decimals].toInt()));
    settings._xformrgb = int(boxes[parameter::formColour].toInt());
    setTemporaryFolder(settings, boxes[parameter::temporaryFolder].str());
    settings._xbkdisk = boxes[parameter::backupDisk].trimmed().str();
    settings._xbkdir = boxes[parameter::backupFolder].trimmed().str();
    return settings;
}

void setTemporaryFolder(Settings& settings, const QString& typed) {
    const QString folder = typed.trimmed();
    // "C:\TEMP" becomes "C:\TEMP\", and a folder that already ends so gets no second backslash.
    settings._xtemppath = folder.endsWith('\\') ? folder : folder + '\\';
}

} // namespace revoz
