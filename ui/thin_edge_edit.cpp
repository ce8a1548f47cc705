// The thin sunken edge drawn over a frameless edit.
#include "thin_edge_edit.h"

#include <QPainter>
#include <qdrawutil.h>

CThinEdgeEdit::CThinEdgeEdit(QWidget* parent) : QLineEdit(parent)
{
    // Without the style's frame the text starts two pixels in, one inside the edge.
    setFrame(false);
}

CThinEdgeEdit::~CThinEdgeEdit() = default;

void CThinEdgeEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), true, 1);
}
