// The designer's properties: of the selected item, of its band, and of the page.
#pragma once

#include "reports/designer/draft.h"

#include <QTabWidget>

class QFormLayout;

namespace revoz {

class PropertyPanel : public QTabWidget {
public:
    explicit PropertyPanel(Draft& draft);

    void refresh();

private:
    /// One value of the draft: how to read it, and how to change it.
    template <class T>
    struct Property {
        std::function<T()> get;
        std::function<void(const T&)> set;
    };

    template <class Pick>
    auto ofItem(Pick pick);
    template <class Pick>
    auto ofBand(Pick pick);
    template <class Pick>
    auto ofLayout(Pick pick);

    QFormLayout* addPage(const QString& title);
    void addItemPage();
    void addBandPage();
    void addPaperPage();

    QWidget* text(const Property<QString>& property);
    QWidget* number(const Property<double>& property, double least = 0);
    QWidget* flag(const QString& caption, const Property<bool>& property);
    QWidget* list(const QStringList& entries, const Property<QString>& property);
    template <class Enum>
    QWidget* choice(const QStringList& captions, const Property<Enum>& property);

    Draft& draft_;
    std::vector<std::function<void()>> showers_;
    bool showing_ = false;
    bool hadItem_ = false;
};

} // namespace revoz
