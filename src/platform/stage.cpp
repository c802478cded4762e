#include "platform/stage.h"

#include "platform/application.h"
#include "platform/form.h"
#include "platform/panel.h"
#include "platform/qt_conversions.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QPixmapCache>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>

namespace {

class StageView : public QGraphicsView {
  public:
    explicit StageView(QGraphicsScene* scene) : QGraphicsView(scene) {}
    QGraphicsProxyWidget* proxy = nullptr;
    bool fullScreen = false;

    // Full screen asked of the window system, and the whole monitor taken as
    // well: without a window manager nobody else would carry the request out.
    void CoverScreen() {
        showFullScreen();
        if (const QScreen* monitor = screen() ? screen() : QGuiApplication::primaryScreen())
            setGeometry(monitor->geometry());
    }

    void Fit() {
        if (!proxy) return;
        const double scale = fullScreen ? StageScale(viewport()->width(), viewport()->height()) : 1.0;
        setTransform(QTransform::fromScale(scale, scale));
        centerOn(proxy);
    }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QGraphicsView::resizeEvent(event);
        Fit();
    }
    // The window manager's close box ends the program like the menu's Exit.
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        Application.Terminate();
    }
};

std::unique_ptr<Stage> stage;

} // namespace

struct Stage::Parts {
    QGraphicsScene scene;
    StageView* view = nullptr;
    QWidget* surface = nullptr;
};

Stage::Stage() : parts_(std::make_unique<Parts>()) {
    parts_->scene.setSceneRect(0, 0, Width, Height);
    parts_->scene.setBackgroundBrush(Qt::black);
    parts_->view = new StageView(&parts_->scene);
    StageView* view = parts_->view;
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setBackgroundBrush(Qt::black);
    // Only the changed areas go to the window system; scaled, each is widened
    // by the view's margin so that no edge pixel it touches stays behind.
    view->setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    // The scene's black background covers the viewport: it need not fill itself first.
    view->viewport()->setAutoFillBackground(false);
    parts_->surface = new QWidget;
    parts_->surface->setFixedSize(Width, Height);
    parts_->surface->setAutoFillBackground(true);
    QPalette palette = parts_->surface->palette();
    palette.setColor(QPalette::Window, Qt::black);
    parts_->surface->setPalette(palette);
    view->proxy = parts_->scene.addWidget(parts_->surface);
    view->proxy->setPos(0, 0);
    // The stage's picture is kept between frames: a frame renders again only
    // the areas that changed (a repaint that draws what was there renders nothing).
    // The kept picture lives in the pixmap cache, which must hold it at the
    // size of a large monitor too.
    view->proxy->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    QPixmapCache::setCacheLimit(std::max(QPixmapCache::cacheLimit(), 64 * 1024));
    view->setFixedSize(Width, Height);
}

Stage::~Stage() {
    delete parts_->view; // before the scene, which owns the surface
}

QWidget* Stage::Surface() const {
    return parts_->surface;
}

QWidget* Stage::Window() const {
    return parts_->view;
}

void Stage::ShowWindow() {
    parts_->view->setWindowTitle(ToQString(Application.Title));
    if (!parts_->view->isVisible()) {
        if (parts_->view->fullScreen)
            parts_->view->CoverScreen();
        else
            parts_->view->show();
    }
}

void Stage::SetFullScreen(bool on) {
    StageView* view = parts_->view;
    view->fullScreen = on;
    if (on) {
        view->setMinimumSize(0, 0);
        view->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (view->isVisible()) view->CoverScreen();
    } else {
        if (view->isVisible()) view->showNormal();
        view->setFixedSize(Width, Height);
    }
    view->Fit();
}

bool Stage::FullScreen() const {
    return parts_->view->fullScreen;
}

void Stage::Minimize() {
    parts_->view->showMinimized();
}

void Stage::Present() {
    // The buffers are brought up to date even before the window system shows the stage.
    PaintPendingForms();
    ShowQueuedChanges();
    if (!parts_->view->isVisible()) return;
    // The windows' changed areas go from the surface to the scene and from the
    // scene to the view, which then paints just those: the rest of the stage's
    // picture is kept from the last frame.
    // A control shown or moved asks for its area later, on itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QCoreApplication::sendPostedEvents(parts_->surface, QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents(&parts_->scene, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(parts_->view, QEvent::UpdateRequest);
}

double StageScale(int width, int height) {
    const double scale = std::min(double(width) / Stage::Width, double(height) / Stage::Height);
    return scale > 0 ? scale : 1.0;
}

Stage& TheStage() {
    if (!stage) stage = std::make_unique<Stage>();
    return *stage;
}

bool StageExists() {
    return stage != nullptr;
}

void DestroyStage() {
    stage.reset();
}
