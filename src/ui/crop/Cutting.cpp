#include "ui/crop/Cutting.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QWheelEvent>
#include <cmath>

#include "picture/Threshold.h"
#include "raster/LineWidth.h"
#include "ui/crop/CropGestures.h"
#include "ui/crop/CropPaintBox.h"
#include "ui/crop/GrowingLayout.h"
#include "ui/widgets/ViewScrolling.h"

namespace ui {

namespace {

constexpr int kBorder = 8;
constexpr int kReadoutLeft = 320;
// One notch of a common mouse wheel.
constexpr int kNotch = 120;

QLabel* CreateLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QPushButton* CreateButton(QWidget* parent, const char* name, const QString& text,
                          const QRect& geometry) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    // Enter presses the default button, whichever button has the focus.
    button->setAutoDefault(false);
    return button;
}

QScrollBar* CreateScrollBar(QWidget* parent, const char* name, Qt::Orientation orientation,
                            const QRect& geometry) {
    auto* bar = new QScrollBar(orientation, parent);
    bar->setObjectName(name);
    bar->setGeometry(geometry);
    bar->setRange(0, 0);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

// "%2.3n": three decimals with digit grouping in the user's locale.
QString FormatCm(double cm) {
    return QLocale::system().toString(cm, 'f', 3);
}

// Whole percentages without decimals; a fitted zoom with one, below 10 % with two.
// Lines on whole pixels are drawn as whole-pixel lines, as they always were on 1x screens.
void DrawLine(QPainter& painter, const QLineF& line) {
    const QLine whole = line.toLine();
    if (QLineF(whole) == line) {
        painter.drawLine(whole);
    } else {
        painter.drawLine(line);
    }
}

QString ZoomPercent(ZoomScale scale) {
    const double percent = scale.Value() * 100.0;
    const bool whole = (scale.Num * 100) % scale.Den == 0;
    return QLocale::system().toString(percent, 'f', whole ? 0 : (percent < 10.0 ? 2 : 1)) +
           QStringLiteral(" %");
}

}  // namespace

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
    setObjectName("Form3");
    setWindowTitle(tr("Zurechtschneiden"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    CreateControls();
    layout_ = std::make_unique<GrowingLayout>(*this, *PaintBox1);
    gestures_ = std::make_unique<CropGestures>(
        CropGestureHost{*PaintBox1, *ScrollX, *ScrollY, *CropL, *CropT, *CropR, *CropB, DragEdge,
                        [this] { return geometry_ ? &*geometry_ : nullptr; },
                        [this](const PixelBox& box) { SetCrop(box); }});
    layout_->GrowsAcross(*ScrollX);
    layout_->GrowsDown(*ScrollY);
    SetTabOrder();
    SizeAndCentre(std::max(SizePix->sizeHint().width(), Sizecm->sizeHint().width()));
}

TForm3::~TForm3() = default;

void TForm3::CreateControls() {
    PaintBox1 = new CropPaintBox(this);
    PaintBox1->setObjectName("PaintBox1");
    PaintBox1->setGeometry(0, 0, CropGeometry::kViewSize, CropGeometry::kViewSize);
    PaintBox1->OnPaint = [this](QPainter& painter) { PaintBox1Paint(painter); };
    PaintBox1->OnMouseDown = [this](QMouseEvent& event) { PaintBox1MouseDown(event); };
    PaintBox1->OnMouseMove = [this](QMouseEvent& event) { PaintBox1MouseMove(event); };
    PaintBox1->OnMouseUp = [this](QMouseEvent& event) { PaintBox1MouseUp(event); };

    ScrollX = CreateScrollBar(this, "ScrollX", Qt::Horizontal, QRect(0, 401, 400, 16));
    ScrollY = CreateScrollBar(this, "ScrollY", Qt::Vertical, QRect(401, 0, 16, 400));
    // valueChanged also fires while a thumb is dragged, so the view follows it live.
    connect(ScrollX, &QScrollBar::valueChanged, this, &TForm3::ScrollXChange);
    connect(ScrollY, &QScrollBar::valueChanged, this, &TForm3::ScrollXChange);
    // Owned by the view, whose wheel and keys it serves. The dialog's own filter, installed
    // after it, sees the wheel first and takes Ctrl+wheel for zooming.
    new ViewScrolling(*PaintBox1, *ScrollX, *ScrollY);
    PaintBox1->installEventFilter(this);

    CropL = CreateCropField("CropL", tr("Links"), 8, 56, 428);
    CropT = CreateCropField("CropT", tr("Oben"), 8, 56, 452);
    CropR = CreateCropField("CropR", tr("Rechts"), 168, 224, 428);
    CropB = CreateCropField("CropB", tr("Unten"), 168, 224, 452);

    SizePix = CreateLabel(this, "SizePix", QStringLiteral("0 x 0"), kReadoutLeft, 432);
    Sizecm = CreateLabel(this, "Sizecm", QStringLiteral("0 cm x 0 cm"), kReadoutLeft, 452);

    Button2 = CreateButton(this, "Button2", tr("Abbrechen"), QRect(280, 484, 73, 25));
    Button1 = CreateButton(this, "Button1", tr("Fertig"), QRect(352, 484, 73, 25));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    CreateThresholdControls();
    CreateLineWidthControls();
    CreateZoomControls();
}

// One more row below the threshold, in the same columns.
void TForm3::CreateLineWidthControls() {
    CreateLabel(this, "", tr("Linien ±µm"), 8, 548);
    LineWidth = new QSpinBox(this);
    LineWidth->setObjectName("LineWidth");
    LineWidth->setGeometry(80, 544, 81, 22);
    LineWidth->setRange(-raster::kMaxLineWidthChange, raster::kMaxLineWidthChange);
    LineWidth->setValue(0);
    LineWidth->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    connect(LineWidth, &QSpinBox::valueChanged, this, &TForm3::ScrollXChange);
}

// The threshold gets a row of its own below the buttons, in the columns of the edge fields, so
// that every control above keeps its place; the window grows by that row. "Auf Inhalt" sits at
// its end, as it crops at that threshold.
void TForm3::CreateThresholdControls() {
    CreateLabel(this, "", tr("Schwelle"), 8, 520);
    Threshold = new QSpinBox(this);
    Threshold->setObjectName("Threshold");
    Threshold->setGeometry(56, 516, 81, 22);
    Threshold->setRange(0, 100);
    Threshold->setValue(picture::kPureWhiteThreshold);
    Threshold->setSuffix(QStringLiteral(" %"));
    Threshold->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    connect(Threshold, &QSpinBox::valueChanged, this, &TForm3::ScrollXChange);

    MonoPreview = new QCheckBox(tr("Schwarzweiß-Vorschau"), this);
    MonoPreview->setObjectName("MonoPreview");
    MonoPreview->move(168, 518);
    MonoPreview->adjustSize();
    connect(MonoPreview, &QCheckBox::toggled, this, &TForm3::ScrollXChange);

    ContentCrop = CreateButton(this, "ContentCrop", tr("Auf Inhalt"), QRect(352, 514, 73, 25));
    connect(ContentCrop, &QPushButton::clicked, this, &TForm3::CropToContent);
}

// The zoom gets the right half of the next row.
void TForm3::CreateZoomControls() {
    ZoomFit = CreateButton(this, "ZoomFit", tr("Einpassen"), QRect(168, 544, 73, 25));
    ZoomOne = CreateButton(this, "ZoomOne", tr("1:1"), QRect(244, 544, 33, 25));
    ZoomText = CreateLabel(this, "ZoomText", QString(), 284, 549);
    connect(ZoomFit, &QPushButton::clicked, this, &TForm3::FitClick);
    connect(ZoomOne, &QPushButton::clicked, this,
            [this] { ZoomAround(ZoomScale{}, ViewCentre()); });
}

QSpinBox* TForm3::CreateCropField(const char* name, const QString& caption, int labelX, int fieldX,
                                  int y) {
    // The label sits 4 pixels lower than its field, so their texts share a baseline.
    CreateLabel(this, "", caption, labelX, y + 4);
    auto* field = new QSpinBox(this);
    field->setObjectName(name);
    field->setGeometry(fieldX, y, 81, 22);
    field->setRange(0, 0);
    field->setSingleStep(1);
    // A value typed out of range, or text that is no number, becomes the nearest allowed value
    // when the field loses the focus; for empty text that is the minimum, 0.
    field->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    connect(field, &QSpinBox::valueChanged, this, &TForm3::CropChange);
    return field;
}

void TForm3::SetTabOrder() {
    QWidget* const order[] = {ScrollX,   ScrollY,     Button1, CropL,     CropT,
                              CropR,     CropB,       Button2, Threshold, MonoPreview,
                              LineWidth, ContentCrop, ZoomFit, ZoomOne};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void TForm3::SizeAndCentre(int readoutWidth) {
    FitReadouts(readoutWidth, true);
    if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

// At its designed size the window wraps its controls with an 8-pixel border; the read-outs get
// the given width, or what is left beside the buttons. Grown, the view takes the new room.
void TForm3::FitReadouts(int readoutWidth, bool exactly) {
    const int width = std::max(Button1->geometry().right() + 1, kReadoutLeft + readoutWidth);
    const int height = layout_->DesignedBottom() + 1;
    layout_->SetBaseSize(QSize(width + kBorder, height + kBorder), exactly);
    for (QLabel* label : {SizePix, Sizecm}) {
        label->resize(this->width() - kBorder - kReadoutLeft, label->sizeHint().height());
    }
}

// Measured as a label measures its text.
int TForm3::ReadoutWidth(const QString& text) const {
    return Sizecm->fontMetrics()
        .boundingRect(QRect(0, 0, 2000, 2000), Qt::TextSingleLine, text)
        .width();
}

// The widest read-outs this picture can give: the whole picture, or the most negative size,
// when the first edge sits on the last pixel and the last edge on the first. Made room for at
// show, so that the read-outs never grow out of the window while the user drags.
int TForm3::WidestReadout(int width, int height) const {
    int widest = 0;
    for (const int w : {width, CropGeometry::Extent(width - 1, 0)}) {
        for (const int h : {height, CropGeometry::Extent(height - 1, 0)}) {
            widest =
                std::max({widest, ReadoutWidth(PixelReadout(w, h)), ReadoutWidth(CmReadout(w, h))});
        }
    }
    return widest;
}

QString TForm3::PixelReadout(int width, int height) const {
    return QStringLiteral("%1 x %2").arg(width).arg(height);
}

QString TForm3::CmReadout(int width, int height) const {
    return QStringLiteral("%1 cm x %2 cm")
        .arg(FormatCm(CropGeometry::ExtentCm(width, ResolutionX)),
             FormatCm(CropGeometry::ExtentCm(height, ResolutionY)));
}

void TForm3::showEvent(QShowEvent* event) {
    // The window system also sends a show when a minimised dialog comes back; that must not
    // reset the user's crop.
    if (!event->spontaneous()) {
        FormShow();
    }
    QDialog::showEvent(event);
}

void TForm3::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (!layout_) {
        return;
    }
    layout_->Apply();
    for (QLabel* label : {SizePix, Sizecm}) {
        label->resize(width() - kBorder - kReadoutLeft, label->sizeHint().height());
    }
    if (geometry_) {
        ApplyGeometry(fitting_
                          ? ZoomScale::Fit(geometry_->PictureWidth(), geometry_->PictureHeight(),
                                           PaintBox1->width(), PaintBox1->height())
                          : geometry_->Scale(),
                      QPoint(ScrollX->value(), ScrollY->value()));
    }
}

// + and - zoom around the middle of the view; Enter and Escape press "Fertig" and
// "Abbrechen" as in any dialog.
void TForm3::keyPressEvent(QKeyEvent* event) {
    if (geometry_) {
        switch (event->key()) {
            case Qt::Key_Plus:
                ZoomAround(geometry_->Scale().StepIn(), ViewCentre());
                return;
            case Qt::Key_Minus:
                ZoomAround(geometry_->Scale().StepOut(), ViewCentre());
                return;
            default:
                break;
        }
    }
    QDialog::keyPressEvent(event);
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PaintBox1 && event->type() == QEvent::Wheel) {
        const auto& wheel = static_cast<const QWheelEvent&>(*event);
        if (wheel.modifiers() & Qt::ControlModifier) {
            return CtrlWheel(wheel);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// One zoom step per notch, around the pointer; finer wheels add up to notches.
bool TForm3::CtrlWheel(const QWheelEvent& event) {
    if (!geometry_) {
        return true;
    }
    wheelRest_ += event.angleDelta().y();
    while (std::abs(wheelRest_) >= kNotch) {
        const bool in = wheelRest_ > 0;
        wheelRest_ -= in ? kNotch : -kNotch;
        const ZoomScale scale = in ? geometry_->Scale().StepIn() : geometry_->Scale().StepOut();
        ZoomAround(scale, event.position());
    }
    return true;
}

void TForm3::FormShow() {
    if (!SourceBitmap) {
        return;
    }
    const int width = SourceBitmap->Width();
    const int height = SourceBitmap->Height();
    SizeAndCentre(WidestReadout(width, height));
    // A picture larger than the view starts fitted, a smaller one at one pixel per pixel.
    fitting_ = width > PaintBox1->width() || height > PaintBox1->height();
    ApplyGeometry(fitting_ ? ZoomScale::Fit(width, height, PaintBox1->width(), PaintBox1->height())
                           : ZoomScale{},
                  QPoint(0, 0));

    CropL->setMaximum(width - 1);
    CropR->setMaximum(width - 1);
    CropT->setMaximum(height - 1);
    CropB->setMaximum(height - 1);
    SetCrop(OfferedCrop.value_or(PixelBox{0, 0, width - 1, height - 1}));
    CropChange();
}

void TForm3::SetCrop(const PixelBox& box) {
    CropL->setValue(box.Left);
    CropR->setValue(box.Right);
    CropT->setValue(box.Top);
    CropB->setValue(box.Bottom);
}

// Sets zoom and scroll position together and paints once: each picture the view shows on the
// way could cost as much as the last one.
void TForm3::ApplyGeometry(ZoomScale scale, QPoint scroll) {
    geometry_.emplace(SourceBitmap->Width(), SourceBitmap->Height(), PaintBox1->width(),
                      PaintBox1->height(), scale);
    {
        const QSignalBlocker quietX(ScrollX);
        const QSignalBlocker quietY(ScrollY);
        ScrollX->setEnabled(geometry_->X().ScrollEnabled());
        ScrollX->setRange(0, geometry_->X().ScrollMaximum());
        ScrollX->setValue(scroll.x());
        ScrollY->setEnabled(geometry_->Y().ScrollEnabled());
        ScrollY->setRange(0, geometry_->Y().ScrollMaximum());
        ScrollY->setValue(scroll.y());
    }
    ZoomText->setText(ZoomPercent(scale));
    ZoomText->adjustSize();
    PaintBox1->update();
}

ZoomScale TForm3::Zoom() const {
    return geometry_ ? geometry_->Scale() : ZoomScale{};
}

void TForm3::ZoomAround(ZoomScale scale, QPointF anchor) {
    if (!geometry_) {
        return;
    }
    fitting_ = false;
    const double x = geometry_->X().CoordinateAt(anchor.x(), ScrollX->value());
    const double y = geometry_->Y().CoordinateAt(anchor.y(), ScrollY->value());
    const CropGeometry zoomed(SourceBitmap->Width(), SourceBitmap->Height(), PaintBox1->width(),
                              PaintBox1->height(), scale);
    ApplyGeometry(scale, QPoint(zoomed.X().ScrollFor(x, static_cast<int>(anchor.x())),
                                zoomed.Y().ScrollFor(y, static_cast<int>(anchor.y()))));
}

QPointF TForm3::ViewCentre() const {
    return QPointF(PaintBox1->width() / 2, PaintBox1->height() / 2);
}

void TForm3::FitClick() {
    if (!geometry_) {
        return;
    }
    fitting_ = true;
    ApplyGeometry(ZoomScale::Fit(SourceBitmap->Width(), SourceBitmap->Height(), PaintBox1->width(),
                                 PaintBox1->height()),
                  QPoint(0, 0));
}

// The margin is 1 mm at the picture's resolution, truncated to whole pixels. A picture
// without black keeps its crop.
void TForm3::CropToContent() {
    if (!SourceBitmap) {
        return;
    }
    const std::optional<PixelBox> black =
        BlackBounds(picture::MonoPreview(*SourceBitmap, Threshold->value()));
    if (!black) {
        return;
    }
    const auto marginX = static_cast<int>(ResolutionX / 1000.0f);
    const auto marginY = static_cast<int>(ResolutionY / 1000.0f);
    SetCrop(GrownWithin(*black, marginX, marginY, SourceBitmap->Width(), SourceBitmap->Height()));
}

void TForm3::PaintBox1Paint(QPainter& painter) {
    if (!SourceBitmap || !geometry_) {
        return;
    }
    const CropGeometry& view = *geometry_;
    // The view's picture is made for the screen's pixels, never larger than the screen.
    const qreal ratio = PaintBox1->devicePixelRatioF();
    const QScreen* screen = PaintBox1->screen();
    const QSize largest = screen ? screen->size() * ratio : QSize(4096, 4096);
    CropViewImage::Request request;
    request.Picture = SourceBitmap.get();
    request.Geometry = &view;
    request.ScrollX = ScrollX->value();
    request.ScrollY = ScrollY->value();
    request.DevicePixelRatio = ratio;
    request.Largest = largest;
    request.Mono = MonoPreview->isChecked();
    request.Threshold = Threshold->value();
    request.LineWidth = LineWidth->value();
    request.Crop = {CropL->value(), CropT->value(), CropR->value(), CropB->value()};
    request.ResolutionX = static_cast<std::uint32_t>(ResolutionX);
    request.ResolutionY = static_cast<std::uint32_t>(ResolutionY);
    painter.drawImage(QPoint(view.ViewLeft(), view.ViewTop()), viewImage_.For(request));
    DrawEdgeLines(painter);
}

void TForm3::DrawEdgeLines(QPainter& painter) {
    const CropGeometry& view = *geometry_;
    QPen pen(Qt::red, 1, Qt::DashLine);
    painter.setPen(pen);
    // The gaps between the dashes show the dialog's face colour, not the picture.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(palette().color(QPalette::Window));

    // First edges lie on their column's or row's first view pixel, last edges on its last.
    // On a screen of more pixels a line of one view pixel covers all device pixels of that
    // pixel: it runs through the pixel's middle, not along its edge.
    const qreal middle = painter.device()->devicePixelRatioF() == 1.0 ? 0.0 : 0.5;
    const int top = view.ViewTop();
    const int bottom = top + view.ViewHeight() - 1;
    for (const auto& [field, last] : {std::pair{CropL, false}, std::pair{CropR, true}}) {
        if (const auto x = view.X().Line(field->value(), ScrollX->value(), last)) {
            DrawLine(painter, QLineF(*x + middle, top, *x + middle, bottom));
        }
    }
    const int left = view.ViewLeft();
    const int right = left + view.ViewWidth() - 1;
    for (const auto& [field, last] : {std::pair{CropB, true}, std::pair{CropT, false}}) {
        if (const auto y = view.Y().Line(field->value(), ScrollY->value(), last)) {
            DrawLine(painter, QLineF(left, *y + middle, right, *y + middle));
        }
    }
}

void TForm3::CropChange() {
    const int width = CropGeometry::Extent(CropL->value(), CropR->value());
    const int height = CropGeometry::Extent(CropT->value(), CropB->value());
    SizePix->setText(PixelReadout(width, height));
    Sizecm->setText(CmReadout(width, height));
    // Room is made at show; should a font still need more, the window grows with its text.
    const int needed = std::max(SizePix->sizeHint().width(), Sizecm->sizeHint().width());
    if (needed > Sizecm->width()) {
        FitReadouts(needed, false);
    }
    // Painted at once: a drag must show the line under the pointer without waiting.
    PaintBox1->repaint();
}

void TForm3::ScrollXChange() {
    PaintBox1->repaint();
}

void TForm3::PaintBox1MouseDown(QMouseEvent& event) {
    gestures_->Press(event);
}

void TForm3::PaintBox1MouseMove(QMouseEvent& event) {
    gestures_->Move(event);
}

void TForm3::PaintBox1MouseUp(QMouseEvent& event) {
    gestures_->Release(event);
}

}  // namespace ui
