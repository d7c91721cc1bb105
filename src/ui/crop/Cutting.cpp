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
#include <QSpinBox>
#include <cmath>

#include "picture/Threshold.h"
#include "raster/LineWidth.h"
#include "ui/crop/BitmapBlock.h"
#include "ui/crop/CropPaintBox.h"
#include "ui/widgets/ViewScrolling.h"

namespace ui {

namespace {

constexpr int kBorder = 8;
constexpr int kReadoutLeft = 320;

QLabel* CreateLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QPushButton* CreateButton(QWidget* parent, const char* name, const QString& text, int x) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(x, 484, 73, 25);
    // Neither button is the default one: Enter must not close the dialog.
    button->setAutoDefault(false);
    button->setDefault(false);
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

}  // namespace

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
    setObjectName("Form3");
    setWindowTitle(tr("Zurechtschneiden"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    CreateControls();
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
    // Owned by the view, whose wheel and keys it serves.
    new ViewScrolling(*PaintBox1, *ScrollX, *ScrollY);

    CropL = CreateCropField("CropL", tr("Links"), 8, 56, 428);
    CropT = CreateCropField("CropT", tr("Oben"), 8, 56, 452);
    CropR = CreateCropField("CropR", tr("Rechts"), 168, 224, 428);
    CropB = CreateCropField("CropB", tr("Unten"), 168, 224, 452);

    SizePix = CreateLabel(this, "SizePix", QStringLiteral("0 x 0"), kReadoutLeft, 432);
    Sizecm = CreateLabel(this, "Sizecm", QStringLiteral("0 cm x 0 cm"), kReadoutLeft, 452);

    Button2 = CreateButton(this, "Button2", tr("Abbrechen"), 280);
    Button1 = CreateButton(this, "Button1", tr("Fertig"), 352);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    CreateThresholdControls();
    CreateLineWidthControls();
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
// that every control above keeps its place; the window grows by that row.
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
    QWidget* const order[] = {ScrollX, ScrollY, Button1,   CropL,       CropT,    CropR,
                              CropB,   Button2, Threshold, MonoPreview, LineWidth};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void TForm3::SizeAndCentre(int readoutWidth) {
    FitReadouts(readoutWidth);
    if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

// The window wraps its controls with an 8-pixel border. The read-outs get the given width, or
// what is left beside the buttons.
void TForm3::FitReadouts(int readoutWidth) {
    const int width = std::max(Button1->geometry().right() + 1, kReadoutLeft + readoutWidth);
    const int height = LineWidth->geometry().bottom() + 1;
    setFixedSize(width + kBorder, height + kBorder);
    for (QLabel* label : {SizePix, Sizecm}) {
        label->resize(width - kReadoutLeft, label->sizeHint().height());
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

// Enter and Escape would close a dialog by default; this one closes only by its buttons and
// the window's close box.
void TForm3::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Enter:
        case Qt::Key_Return:
            event->accept();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void TForm3::FormShow() {
    if (!SourceBitmap) {
        return;
    }
    const int width = SourceBitmap->Width();
    const int height = SourceBitmap->Height();
    geometry_.emplace(width, height);

    ScrollX->setEnabled(geometry_->ScrollXEnabled());
    ScrollX->setRange(0, geometry_->ScrollXMaximum());
    ScrollX->setValue(0);
    ScrollY->setEnabled(geometry_->ScrollYEnabled());
    ScrollY->setRange(0, geometry_->ScrollYMaximum());
    ScrollY->setValue(0);

    CropL->setMaximum(width - 1);
    CropL->setValue(0);
    CropR->setMaximum(width - 1);
    CropR->setValue(width - 1);
    CropT->setMaximum(height - 1);
    CropT->setValue(0);
    CropB->setMaximum(height - 1);
    CropB->setValue(height - 1);
    CropChange();
    SizeAndCentre(WidestReadout(width, height));
}

void TForm3::PaintBox1Paint(QPainter& painter) {
    if (!SourceBitmap || !geometry_) {
        return;
    }
    const CropGeometry& view = *geometry_;
    // Only the visible block is wrapped, so a huge picture costs no more per paint than a
    // small one; the preview makes just that block black and white.
    const int left = ScrollX->value();
    const int top = ScrollY->value();
    const int width = view.ViewWidth();
    const int height = view.ViewHeight();
    const QPoint at(view.ViewLeft(), view.ViewTop());
    if (MonoPreview->isChecked()) {
        PaintMonoPreview(painter, at, QRect(left, top, width, height));
    } else {
        painter.drawImage(at, BitmapBlock(*SourceBitmap, left, top, width, height));
    }
    DrawEdgeLines(painter);
}

void TForm3::PaintMonoPreview(QPainter& painter, QPoint at, QRect block) {
    const int threshold = Threshold->value();
    const raster::Bitmap mono = picture::CutOutMono(*SourceBitmap, block.left(), block.top(),
                                                    block.right(), block.bottom(), threshold);
    painter.drawImage(at, BitmapBlock(mono, 0, 0, block.width(), block.height()));
    const int micrometres = LineWidth->value();
    const QRect crop =
        QRect(QPoint(CropL->value(), CropT->value()), QPoint(CropR->value(), CropB->value()));
    const QRect shown = block & crop;
    if (micrometres == 0 || shown.isEmpty()) {
        return;
    }
    // The piece is the crop, so what lies beyond it plays no part; what lies beyond the view
    // does, up to the reach of the change.
    const auto resolutionX = static_cast<std::uint32_t>(ResolutionX);
    const auto resolutionY = static_cast<std::uint32_t>(ResolutionY);
    const int reachX = static_cast<int>(raster::LineWidthRadius(micrometres, resolutionX)) + 1;
    const int reachY = static_cast<int>(raster::LineWidthRadius(micrometres, resolutionY)) + 1;
    const QRect around = shown.adjusted(-reachX, -reachY, reachX, reachY) & crop;
    const raster::Bitmap changed =
        raster::CompensateLineWidth(picture::CutOutMono(*SourceBitmap, around.left(), around.top(),
                                                        around.right(), around.bottom(), threshold),
                                    micrometres, resolutionX, resolutionY);
    painter.drawImage(at + (shown.topLeft() - block.topLeft()),
                      BitmapBlock(changed, shown.left() - around.left(), shown.top() - around.top(),
                                  shown.width(), shown.height()));
}

void TForm3::DrawEdgeLines(QPainter& painter) {
    const CropGeometry& view = *geometry_;
    QPen pen(Qt::red, 1, Qt::DashLine);
    painter.setPen(pen);
    // The gaps between the dashes show the dialog's face colour, not the picture.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(palette().color(QPalette::Window));

    const int top = view.ViewTop();
    const int bottom = top + view.ViewHeight() - 1;
    for (const QSpinBox* field : {CropL, CropR}) {
        if (const auto x = view.LineX(field->value(), ScrollX->value())) {
            painter.drawLine(*x, top, *x, bottom);
        }
    }
    const int left = view.ViewLeft();
    const int right = left + view.ViewWidth() - 1;
    for (const QSpinBox* field : {CropB, CropT}) {
        if (const auto y = view.LineY(field->value(), ScrollY->value())) {
            painter.drawLine(left, *y, right, *y);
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
        FitReadouts(needed);
    }
    // Painted at once: a drag must show the line under the pointer without waiting.
    PaintBox1->repaint();
}

void TForm3::ScrollXChange() {
    PaintBox1->repaint();
}

void TForm3::PaintBox1MouseDown(QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) {
        return;
    }
    const QPointF pos = event.position();
    DragEdge = CropGeometry::PickEdge(static_cast<int>(std::floor(pos.x())),
                                      static_cast<int>(std::floor(pos.y())));
    // The chosen edge jumps to the pointer at once.
    MoveDraggedEdge(event);
}

void TForm3::PaintBox1MouseMove(QMouseEvent& event) {
    if (!(event.buttons() & Qt::LeftButton)) {
        DragEdge = DragEdge::None;
        return;
    }
    MoveDraggedEdge(event);
}

void TForm3::PaintBox1MouseUp(QMouseEvent&) {
    DragEdge = DragEdge::None;
}

void TForm3::MoveDraggedEdge(const QMouseEvent& event) {
    if (!geometry_) {
        return;
    }
    QSpinBox* field = nullptr;
    switch (DragEdge) {
        case DragEdge::Left:
            field = CropL;
            break;
        case DragEdge::Right:
            field = CropR;
            break;
        case DragEdge::Top:
            field = CropT;
            break;
        case DragEdge::Bottom:
            field = CropB;
            break;
        case DragEdge::None:
            return;
    }
    const QPointF pos = event.position();
    // The field clamps values beyond its maximum.
    field->setValue(geometry_->EdgeValue(DragEdge, static_cast<int>(std::floor(pos.x())),
                                         static_cast<int>(std::floor(pos.y())), ScrollX->value(),
                                         ScrollY->value()));
}

}  // namespace ui
