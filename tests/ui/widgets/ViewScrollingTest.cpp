#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <functional>

#include "TestMain.h"
#include "ui/crop/CropPaintBox.h"
#include "ui/crop/Cutting.h"
#include "ui/print/PagePaintBox.h"
#include "ui/print/Preview.h"

using namespace ui;

namespace {

// A window with a view over a larger picture, as both windows offer it.
struct ScrolledWindow {
    std::unique_ptr<QWidget> window;
    QWidget* view;
    QScrollBar* across;
    QScrollBar* down;
};

// The preview over a 1000 x 2000 page in a 200 x 100 view.
ScrolledWindow ShownPreview() {
    auto form = std::make_unique<TForm4>();
    form->SetPageBitmap(std::make_unique<raster::Bitmap>(1000, 2000, raster::PixelFormat::Mono1));
    form->resize(200 + 16, 100 + 16 + 33);
    form->show();
    ScrolledWindow shown{nullptr, form->PaintBox1, form->ScrollX, form->ScrollY};
    shown.window = std::move(form);
    return shown;
}

// The crop dialog over a 1000 x 1500 picture in its 400 x 400 view.
ScrolledWindow ShownCropDialog() {
    auto form = std::make_unique<TForm3>();
    form->SourceBitmap = std::make_unique<raster::Bitmap>(1000, 1500, raster::PixelFormat::Mono1);
    form->show();
    // It opens fitted to the view; scrolling is tried at one pixel per pixel.
    form->ZoomOne->click();
    ScrolledWindow shown{nullptr, form->PaintBox1, form->ScrollX, form->ScrollY};
    shown.window = std::move(form);
    return shown;
}

void Wheel(QWidget& view, QPoint angle, Qt::KeyboardModifiers modifiers = {}) {
    const QPointF centre = QRectF(view.rect()).center();
    QWheelEvent event(centre, view.mapToGlobal(centre), QPoint(), angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &event);
}

// A click into the bar's track beyond the thumb, towards the end.
void ClickTrackAfterThumb(QScrollBar& bar) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    const QRect track = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                    QStyle::SC_ScrollBarAddPage, &bar);
    QVERIFY(!track.isEmpty());
    QTest::mouseClick(&bar, Qt::LeftButton, {}, track.center());
}

using Action = std::function<void(ScrolledWindow&)>;

Action Key(Qt::Key key) {
    return [key](ScrolledWindow&) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, key);
    };
}

}  // namespace

Q_DECLARE_METATYPE(Action)

class ViewScrollingTest : public QObject {
    Q_OBJECT
private slots:
    void stepsFollowTheView_data();
    void stepsFollowTheView();
};

void ViewScrollingTest::stepsFollowTheView_data() {
    QTest::addColumn<bool>("preview");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QPoint>("tenths");  // expected move, in tenths of the view each way
    // One notch of the wheel moves as many steps as the desktop's setting says (3 by default).
    const int notch = QApplication::wheelScrollLines();
    const struct {
        const char* name;
        Action action;
        QPoint tenths;
    } cases[] = {
        {"Down", Key(Qt::Key_Down), {0, 1}},
        {"Up", Key(Qt::Key_Up), {0, -1}},
        {"Right", Key(Qt::Key_Right), {1, 0}},
        {"Left", Key(Qt::Key_Left), {-1, 0}},
        {"Page Down", Key(Qt::Key_PageDown), {0, 10}},
        {"Page Up", Key(Qt::Key_PageUp), {0, -10}},
        {"wheel towards the user",
         [](ScrolledWindow& s) {
             Wheel(*s.view, {0, -120});
         },
         {0, notch}},
        {"wheel away",
         [](ScrolledWindow& s) {
             Wheel(*s.view, {0, 120});
         },
         {0, -notch}},
        {"Shift+wheel",
         [](ScrolledWindow& s) {
             Wheel(*s.view, {0, -120}, Qt::ShiftModifier);
         },
         {notch, 0}},
        {"sideways wheel",
         [](ScrolledWindow& s) {
             Wheel(*s.view, {-120, 0});
         },
         {notch, 0}},
        {"track below the thumb",
         [](ScrolledWindow& s) { ClickTrackAfterThumb(*s.down); },
         {0, 10}},
        {"track right of the thumb",
         [](ScrolledWindow& s) { ClickTrackAfterThumb(*s.across); },
         {10, 0}},
    };
    for (const bool preview : {true, false}) {
        for (const auto& row : cases) {
            QTest::addRow("%s: %s", preview ? "preview" : "crop view", row.name)
                << preview << row.action << row.tenths;
        }
    }
}

// From (100, 500) every way of scrolling moves by its share of the view; arrow keys work
// wherever the window puts the focus at first.
void ViewScrollingTest::stepsFollowTheView() {
    QFETCH(bool, preview);
    QFETCH(Action, action);
    QFETCH(QPoint, tenths);
    ScrolledWindow shown = preview ? ShownPreview() : ShownCropDialog();
    QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
    shown.window->activateWindow();
    shown.across->setValue(100);
    shown.down->setValue(500);

    action(shown);

    const QSize view = shown.view->size();
    QCOMPARE(QPoint(shown.across->value(), shown.down->value()),
             QPoint(100 + tenths.x() * view.width() / 10, 500 + tenths.y() * view.height() / 10));
}

VELTRANO_TEST_MAIN(ViewScrollingTest)
#include "ViewScrollingTest.moc"
