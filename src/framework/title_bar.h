// A form's own title: its caption and state, and the handle to move it by.
#pragma once

#include "framework/rules/form_state.h"

#include <QFrame>

class QLabel;

namespace revoz {

class TitleBar : public QFrame {
public:
    TitleBar();

    void setCaption(const QString& caption);
    void setState(const QString& word, FormState state);

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    QLabel* caption_;
    QLabel* state_;
    QPoint grip_;
};

} // namespace revoz
