#include "ui/print/Preview.h"

#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "ui/common/Application.h"
#include "ui/print/AveragedPage.h"
#include "ui/print/PagePaintBox.h"
#include "ui/print/WholePage.h"
#include "ui/widgets/ViewScrolling.h"

namespace ui {

namespace {

constexpr int kPanelHeight = 33;
// The desk around the whole page.
constexpr int kDeskMargin = 10;
constexpr int kShadow = 4;
const QColor kDesk(0x80, 0x80, 0x80);
const QColor kShadowColour(0x50, 0x50, 0x50);
const QColor kPaperEdge(0x30, 0x30, 0x30);

QScrollBar* MakeBar(Qt::Orientation orientation, const char* name, QWidget* parent) {
    auto* bar = new QScrollBar(orientation, parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(0, 100);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    return bar;
}

// Sets the bar's range for a page of `page` pixels in a view of `view` pixels. Lowering the
// maximum pulls the position back, which reports a change and so repaints.
void SetRange(QScrollBar& bar, int page, int view) {
    if (page < view) {
        bar.setEnabled(false);
        return;
    }
    bar.setEnabled(true);
    bar.setMaximum(page - view);
}

// The bar's position, or 0 while the page fits the view in its direction: the page is then
// shown whole from its first pixel, whatever position the bar kept.
int Position(const QScrollBar& bar) {
    return bar.isEnabled() ? bar.value() : 0;
}

// The w x h block at (x, y) of a 1-bit page as an image whose black pixels show in `ink` and
// white ones in `paper`.
QImage Block(const raster::Bitmap& page, int x, int y, int w, int h, QColor ink, QColor paper) {
    const QImage whole(page.Bits(), page.Width(), page.Height(),
                       static_cast<qsizetype>(page.Stride()), QImage::Format_Mono);
    QImage block = whole.copy(x, y, w, h);
    block.setColorTable({ink.rgb(), paper.rgb()});
    return block;
}

}  // namespace

TForm4::TForm4(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(tr("Druckvorschau"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    PaintBox1 = new PagePaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->OnPaint = [this](QPainter& painter) { PaintBox1Paint(painter); };
    ScrollY = MakeBar(Qt::Vertical, "ScrollY", this);
    ScrollX = MakeBar(Qt::Horizontal, "ScrollX", this);
    connect(ScrollY, &QScrollBar::valueChanged, this, &TForm4::Change);
    connect(ScrollX, &QScrollBar::valueChanged, this, &TForm4::Change);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Button1 = new QPushButton(tr("Fertig"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(8, 4, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    CreateGanzeSeite();
    Drucken = new QPushButton(tr("Drucken…"), Panel1);
    Drucken->setObjectName(QStringLiteral("Drucken"));
    Drucken->setGeometry(GanzeSeite->geometry().right() + 16, 4, 75, 25);
    Drucken->setFocusPolicy(Qt::TabFocus);
    connect(Drucken, &QPushButton::clicked, this, [this] {
        if (OnPrint) {
            Guarded(OnPrint);
        }
    });
    // The view takes the keys, so that the arrows scroll the page instead of moving between the
    // buttons; keys the buttons pass on reach the window and scroll as well.
    PaintBox1->setFocusPolicy(Qt::StrongFocus);
    PaintBox1->setFocus();
    scrolling_ = new ViewScrolling(*PaintBox1, *ScrollX, *ScrollY);
    installEventFilter(scrolling_);
    // Designed as a 775 x 480 window at (193, 107), whose client area is 767 x 453.
    move(193, 107);
    resize(767, 453);
    LayOut();
}

TForm4::~TForm4() = default;

// "Ganze Seite" and its key Ctrl+0 switch between the whole page and 1:1.
void TForm4::CreateGanzeSeite() {
    GanzeSeite = new QCheckBox(tr("Ganze Seite"), Panel1);
    GanzeSeite->setObjectName(QStringLiteral("GanzeSeite"));
    GanzeSeite->move(96, 8);
    GanzeSeite->adjustSize();
    // A click on the box leaves the keys with the page, so that they go on scrolling it.
    GanzeSeite->setFocusPolicy(Qt::TabFocus);
    connect(GanzeSeite, &QCheckBox::toggled, this, [this] {
        FormResize();
        PaintBox1->repaint();
    });
    auto* wholePageKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this);
    connect(wholePageKey, &QShortcut::activated, GanzeSeite, &QCheckBox::toggle);
}

void TForm4::FitToWindow() {
    GanzeSeite->setChecked(true);
}

void TForm4::SetPageBitmap(std::unique_ptr<raster::Bitmap> page) {
    pageBitmap_ = std::move(page);
    wholePage_ = QImage();
    FormResize();
    PaintBox1->update();
}

// Panel1 along the bottom, ScrollX above it, ScrollY along the right edge; the paint box fills
// what is left.
void TForm4::LayOut() {
    const int barWidth = 16;
    const int w = width();
    const int h = height();
    const int above = std::max(h - kPanelHeight, 0);
    Panel1->setGeometry(0, above, w, kPanelHeight);
    const int viewWidth = std::max(w - barWidth, 0);
    const int viewHeight = std::max(above - barWidth, 0);
    ScrollY->setGeometry(viewWidth, 0, barWidth, above);
    ScrollX->setGeometry(0, viewHeight, viewWidth, barWidth);
    PaintBox1->setGeometry(0, 0, viewWidth, viewHeight);
    scrolling_->FitSteps();
}

void TForm4::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayOut();
    FormResize();
}

void TForm4::FormResize() {
    if (!pageBitmap_) {
        return;
    }
    // The whole page needs no scrolling; the bars keep their places for the way back to 1:1.
    if (GanzeSeite->isChecked()) {
        ScrollX->setEnabled(false);
        ScrollY->setEnabled(false);
        return;
    }
    SetRange(*ScrollX, pageBitmap_->Width(), PaintBox1->width());
    SetRange(*ScrollY, pageBitmap_->Height(), PaintBox1->height());
}

void TForm4::PaintBox1Paint(QPainter& painter) {
    if (!pageBitmap_ || pageBitmap_->Empty()) {
        return;
    }
    if (GanzeSeite->isChecked()) {
        PaintWholePage(painter);
        return;
    }
    const raster::Bitmap& page = *pageBitmap_;
    const int cx = std::min(PaintBox1->width(), page.Width());
    const int cy = std::min(PaintBox1->height(), page.Height());
    // A position can exceed what the current page allows only while the bars are out of date;
    // the block then stops at the page's edge instead of reading past it.
    const int x = std::clamp(Position(*ScrollX), 0, page.Width() - cx);
    const int y = std::clamp(Position(*ScrollY), 0, page.Height() - cy);
    const QPalette colours = PaintBox1->palette();
    painter.drawImage(QPoint((PaintBox1->width() - cx) / 2, (PaintBox1->height() - cy) / 2),
                      Block(page, x, y, cx, cy, colours.color(QPalette::WindowText),
                            colours.color(QPalette::Button)));
}

// The paper lies on a grey desk with a margin around it, its edge drawn and a shadow below and
// to the right; the page is shrunk in the screen's own pixels.
void TForm4::PaintWholePage(QPainter& painter) {
    const QSize view = PaintBox1->size();
    const qreal ratio = PaintBox1->devicePixelRatioF();
    const QSize room(std::max(view.width() - 2 * kDeskMargin, 1),
                     std::max(view.height() - 2 * kDeskMargin, 1));
    const QSize pixels = WholePageSize(
        QSize(pageBitmap_->Width(), pageBitmap_->Height()),
        QSize(static_cast<int>(room.width() * ratio), static_cast<int>(room.height() * ratio)));
    if (wholePage_.isNull() || wholePageView_ != pixels) {
        wholePage_ = AveragedPage(*pageBitmap_, pixels);
        wholePage_.setDevicePixelRatio(ratio);
        wholePageView_ = pixels;
    }
    const QSizeF paper = QSizeF(pixels) / ratio;
    // Whole view pixels for the paper's corner, so that no page pixel is split on the screen.
    const QRectF place(QPointF(std::floor((view.width() - paper.width()) / 2),
                               std::floor((view.height() - paper.height()) / 2)),
                       paper);
    painter.fillRect(PaintBox1->rect(), kDesk);
    painter.fillRect(place.translated(kShadow, kShadow), kShadowColour);
    painter.drawImage(place.topLeft(), wholePage_);
    // The edge runs just outside the paper, round every page pixel.
    painter.setPen(QPen(kPaperEdge, 1));
    painter.drawRect(place.adjusted(-1, -1, 0, 0));
}

void TForm4::Change() {
    PaintBox1->repaint();
}

}  // namespace ui
