// A left click sent to the stage as the mouse sends it: at a point of the
// 800 x 600 stage, into the stage's view, which hands it to whatever widget
// lies topmost there (not to a chosen control).
#pragma once

#include "platform/stage.h"

#include <QGraphicsView>
#include <QTest>

inline void ClickOnStage(QPoint stagePoint) {
    auto* view = static_cast<QGraphicsView*>(TheStage().Window());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(QPointF(stagePoint)));
}

// The stage point at the centre of a widget placed on the stage.
inline QPoint StageCentreOf(const QWidget& widget) {
    return widget.mapTo(TheStage().Surface(), widget.rect().center());
}
