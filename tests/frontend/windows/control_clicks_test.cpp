// What the mouse meets: on each of the 31 windows, after its activation, a
// click at the centre of every control it shows and enables, sent to the
// stage as the mouse sends it, reaches that control (or one placed on it),
// not a picture, panel or other control lying over it. And what the eye
// meets: no picture the window paints runs its edge through a control it
// shows, so that each control lies whole on a picture or whole beside it.
#include "../../campaign/windows/hub_fixture.h"
#include "../../platform/stage_clicks.h"
#include "campaign/country_actions.h"
#include "campaign/windows/escort_window.h"
#include "campaign/windows/flight_window.h"
#include "campaign/windows/journey_window.h"
#include "campaign/windows/market_window.h"
#include "campaign/windows/station_purchase_window.h"
#include "campaign/windows/station_window.h"
#include "campaign/windows/unit_purchase_window.h"
#include "combat/encounter_start.h"
#include "combat/windows/battle_window.h"
#include "combat/windows/encounter_window.h"
#include "core/agency_stations.h"
#include "core/unit_type.h"
#include "frontend/windows/main_menu_window.h"
#include "frontend/windows/mission_end_window.h"
#include "frontend/windows/mission_selection_window.h"
#include "frontend/windows/quick_help_window.h"
#include "frontend/windows/score_table_window.h"
#include "frontend/windows/tutorial_window.h"
#include "platform/canvas.h"
#include "platform/control.h"

#include <QLabel>
#include <QToolButton>
#include <map>
#include <sstream>

namespace {

// Notes the first widget of the stage a mouse press reaches and keeps the
// press and its release from every handler, so that nothing the control
// would do happens.
class PressCatcher : public QObject {
  public:
    PressCatcher() { QCoreApplication::instance()->installEventFilter(this); }
    ~PressCatcher() override { QCoreApplication::instance()->removeEventFilter(this); }
    PressCatcher(const PressCatcher&) = delete;
    PressCatcher& operator=(const PressCatcher&) = delete;

    // The widget a left click at that stage point reaches, or nullptr.
    QWidget* ClickAt(QPoint stagePoint) {
        reached_ = nullptr;
        ClickOnStage(stagePoint);
        return reached_;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
            type != QEvent::MouseButtonRelease)
            return false;
        if (!watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!TheStage().Surface()->isAncestorOf(widget)) return false; // the view passes it on
        if (type != QEvent::MouseButtonRelease && !reached_) reached_ = widget;
        return true;
    }

  private:
    QWidget* reached_ = nullptr;
};

// A short description of a control for the failure messages.
std::string Describe(const Control* control) {
    if (!control) return "no control";
    const QWidget* widget = control->Widget();
    std::ostringstream text;
    text << widget->metaObject()->className() << " at (" << control->Left() << ", " << control->Top() << ", "
         << control->Width() << " x " << control->Height() << ")";
    return text.str();
}

class ControlClicksTest : public HubTest {
  protected:
    void SetUp() override {
        HubTest::SetUp();
        if (IsSkipped()) return;
        // Where the window lays one label over another as its shadow, the
        // label on top takes the click.
        for (auto [shadow, text] : std::initializer_list<std::pair<Control*, Control*>>{
                 {&F_MENI->Label1, &F_MENI->lbKRVD},
                 {&F_MENI->Label2, &F_MENI->lbEDITION},
                 {&F_MENI->Label3, &F_MENI->lbMAKER1},
                 {&F_MENI->Label4, &F_MENI->lbMAKER2},
                 {&F_SCEN->lbSelScenSenka, &F_SCEN->lbSelect},
                 {&F_pratnja->Label1, &F_pratnja->lbNatpis},
                 {&F_SKOR->Label1, &F_SKOR->Label2},
             })
            onTop[shadow] = text;
        PlaceStation(France, 1, true);
    }

    // What the opener of each window does before it shows it.
    void PrepareAsItsOpener(Form& form) {
        if (&form == F_BUY) OpenMarketScreen();
        if (&form == F_pratnja) LayoutEscortForm();
        if (&form == F_BAZA) F_BAZA->InitStationScreen();
        if (&form == F_COMBAT || &form == F_poruka) StartEncounter(BankRobberyAction, France, France);
        if (&form == F_poruka) F_poruka->Tag = 1; // the question the battle asks
        if (&form == F_kupisebi) F_kupisebi->Tag = CountryMarket[1].Number;
        if (&form == F_PUT) F_PUT->Tag = Countries[France].Neighbours[1];
        if (&form == F_LET) F_LET->Tag = 14;
        if (&form == F_BaKu) F_BaKu->Tag = 0;
        if (&form == F_SKOR) F_SKOR->Tag = 101;
        if (&form == F_QHELP) F_QHELP->Tag = 1;
        if (&form == F_tut) F_tut->Tag = 1;
    }

    // The controls of the window that a click at their centre misses, each
    // with the control the click reached instead.
    std::vector<std::string> MissedControls(Form& form) {
        std::vector<std::string> missed;
        for (Control* control : ControlsOf(form)) {
            QWidget* widget = control->Widget();
            if (!widget->isVisibleTo(form.Surface()) || !widget->isEnabled()) continue;
            if (widget->width() <= 0 || widget->height() <= 0) continue;
            auto top = onTop.find(control);
            const Control* meant = top == onTop.end() ? control : top->second;
            QWidget* reached = catcher.ClickAt(StageCentreOf(*widget));
            if (reached && (reached == meant->Widget() || meant->Widget()->isAncestorOf(reached))) continue;
            const Control* instead = reached ? ControlOfWidget(reached) : nullptr;
            missed.push_back(form.Name() + ": " + Describe(control) + " gets no click, " +
                             (instead   ? Describe(instead)
                              : reached ? "the window"
                                        : "nothing") +
                             " does");
        }
        return missed;
    }

    // Where a control shows on its window: a label its letters' ink, anything else its whole box.
    static QRect ReadArea(const QWidget& widget) {
        const auto* label = qobject_cast<const QLabel*>(&widget);
        if (!label || label->text().isEmpty()) return widget.geometry();
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QFontMetrics metrics = label->fontMetrics();
        const QRect laid = metrics.boundingRect(label->contentsRect(), flags, label->text());
        const QStringList lines = label->text().split('\n');
        const QRect first = metrics.tightBoundingRect(lines.front()),
                    last = metrics.tightBoundingRect(lines.back());
        const int top = laid.top() + metrics.ascent() + first.top();
        const int bottom = laid.bottom() - metrics.descent() + last.bottom();
        return QRect(laid.left(), top, laid.width(), bottom - top + 1).translated(widget.pos());
    }

    // A control with no face of its own: a label on the window's picture, a flat speed button.
    static bool SeeThrough(const QWidget& widget) {
        if (widget.autoFillBackground()) return false;
        if (const auto* button = qobject_cast<const QToolButton*>(&widget)) return button->autoRaise();
        return qobject_cast<const QLabel*>(&widget) != nullptr;
    }

    static bool HoldsControls(const QWidget& widget) {
        for (const QWidget* child : widget.findChildren<const QWidget*>())
            if (ControlOfWidget(child) && ControlOfWidget(child)->Widget() == child) return true;
        return false;
    }

    // The shown controls placed on the window itself that a picture of its
    // paint covers in part, each with that picture's place.
    static std::vector<std::string> CutControls(Form& form) {
        std::vector<QRect> pictures;
        WatchPictures([&](const QImage& surface, const QRect& shown) {
            if (&surface == &form.BackBuffer() && !shown.isEmpty()) pictures.push_back(shown);
        });
        form.Repaint();
        WatchPictures(nullptr);
        std::vector<std::string> cut;
        for (Control* control : ControlsOf(form)) {
            const QWidget* widget = control->Widget();
            if (widget->parentWidget() != form.Surface() || !widget->isVisibleTo(form.Surface())) continue;
            if (ControlOfWidget(widget) != control || HoldsControls(*widget))
                continue;                       // a panel: its controls count
            if (!SeeThrough(*widget)) continue; // it draws its own face over whatever lies under it
            const auto* label = qobject_cast<const QLabel*>(widget);
            if (label && label->text().isEmpty() && label->pixmap().isNull()) continue; // shows nothing
            const QRect area = ReadArea(*widget) & QRect(QPoint(0, 0), form.BackBuffer().size());
            if (area.isEmpty()) continue;
            for (const QRect& picture : pictures) {
                if (!picture.intersects(area) || picture.contains(area)) continue;
                std::ostringstream text;
                text << form.Name() << ": " << Describe(control) << " showing at (" << area.x() << ", "
                     << area.y() << ", " << area.width() << " x " << area.height()
                     << ") lies across the edge of a picture at (" << picture.x() << ", " << picture.y()
                     << ", " << picture.width() << " x " << picture.height() << ")";
                cut.push_back(text.str());
            }
        }
        return cut;
    }

    std::map<const Control*, const Control*> onTop;
    PressCatcher catcher;
};

TEST_F(ControlClicksTest, EveryShownControlOfEveryWindowTakesAClickAtItsCentre) {
    const auto& forms = Application.Forms();
    ASSERT_EQ(forms.size(), 31u);
    struct Showing {
        Form* form;
        std::function<void()> prepare;
    };
    std::vector<Showing> showings;
    for (const auto& form : forms)
        showings.push_back({form.get(), [this, &form] { PrepareAsItsOpener(*form); }});
    // Showings that bring other controls out.
    showings.push_back({F_poruka, [] { F_poruka->Tag = 37 * 1000 + France; }}); // a coup's briefing
    showings.push_back({F_tut, [] { F_tut->Tag = 10; }});      // a chapter that offers to quit
    showings.push_back({F_pobeda, [] { F_pobeda->Tag = 1; }}); // the statistics during play
    for (const Showing& showing : showings) {
        showing.prepare();
        SCOPED_TRACE(showing.form->Name() + " with Tag " + std::to_string(showing.form->Tag));
        showing.form->Show();
        for (const std::string& miss : MissedControls(*showing.form)) ADD_FAILURE() << miss;
        for (const std::string& cut : CutControls(*showing.form)) ADD_FAILURE() << cut;
        showing.form->Hide();
    }
    ExpectNoMessages();
}

} // namespace
