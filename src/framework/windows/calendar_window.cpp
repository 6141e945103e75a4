/*
 * Runs a modal month calendar over the active form and passes picked days to the caller while it
 * is still open. A click only reports its day; activating a day reports it and then closes the
 * window, so a double click can report the same day twice.
 */
#include "framework/windows/calendar_window.h"

#include "framework/form.h"
#include "framework/look.h"
#include "framework/rules/messages.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QDialog>
#include <QTextCharFormat>
#include <QToolButton>

namespace revoz {

void showCalendar(Workspace& app, Date start, const std::function<void(Date)>& picked) {
    QDialog window(app.activeForm());
    window.setObjectName("calendar");
    window.setWindowTitle(app.pick(words::calendar));
    window.setWindowIcon(app.icon("Morvane.ico"));
    auto* calendar = new QCalendarWidget;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(look::gap, look::gap, look::gap, look::gap);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(calendar);

    calendar->setMinimumSize(300, 230);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    // The Julian day number carries the date into Qt, and pick() brings it back the same way.
    calendar->setSelectedDate(QDate::fromJulianDay((start.empty() ? app._xtoday : start).julian()));
    for (const auto& [name, picture] :
         {std::pair("qt_calendar_prevmonth", "qzback"), {"qt_calendar_nextmonth", "qznext"}}) {
        // These are the names Qt gives its own arrow buttons. If one is not found, it keeps its
        // standard icon.
        if (auto* arrow = calendar->findChild<QToolButton*>(name))
            arrow->setIcon(look::icon(picture));
    }
    // Capturing by reference works because exec() returns only after the window has closed.
    const auto pick = [&](QDate day) {
        if (picked)
            app.attempt([&] { picked(Date::fromJulian(day.toJulianDay())); });
    };
    QObject::connect(calendar, &QCalendarWidget::clicked, &window, pick);
    QObject::connect(calendar, &QCalendarWidget::activated, &window, [&](QDate day) {
        pick(day);
        window.accept();
    });
    calendar->setFocus();
    window.exec();
    app.activate(app.activeForm());
}

} // namespace revoz
