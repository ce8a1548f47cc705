// An edit with a thin sunken edge, one pixel wide, as the template gives the load and result
// fields. The style's own frame is thicker and its margins wider: a six-digit result such as
// "15.1444" would not fit the 31 units of a result field inside them.
#pragma once

#include <QLineEdit>

class QPaintEvent;

class CThinEdgeEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CThinEdgeEdit(QWidget* parent = nullptr);
    ~CThinEdgeEdit() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
