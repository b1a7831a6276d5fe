#include "mooncomp/moon_control.h"

#include <QApplication>
#include <QBitmap>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>

#include "astro/angles.h"
#include "astro/moon_state.h"
#include "rtl/datetime.h"

namespace almanix {

TMoon::TMoon(QWidget* Owner) : QLabel(Owner) {
    SetDate(Now());  // draws with every field still at its zero value
    FDateSet = false;
    SetMoonSize(ms64);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);  // the picture sits at the top-left corner
    FShowApollo11 = true;
}

void TMoon::SetMoonSize(TMoonSize Value) {
    FMoonSize = Value;
    const TMoonGeometry& g = MoonGeometry.at(Value);
    FMoonHeight = g.Height;
    FMoonWidth = g.Width;
    setFixedSize(FMoonWidth, FMoonHeight);
    DrawMoon();
}

void TMoon::SetDate(TDateTime Value) {
    FDate = Value;  // stored even when the phase angle fails, as it always was
    SetDate(Value, MoonPhaseAngle(Value));
}

void TMoon::SetDate(TDateTime Value, Extended PhaseAngle) {
    FDate = Value;
    FPhaseAngle = NormalizeAngle(PhaseAngle);
    DrawMoon();
    FDateSet = true;
}

void TMoon::SetRotation(TRotate Value) {
    if (Value == FRotation) return;
    FRotation = Value;
    DrawMoon();
}

void TMoon::SetMoonStyle(TMoonStyle Value) {
    if (Value == FMoonStyle) return;
    FMoonStyle = Value;
    DrawMoon();
}

bool TMoon::MarkLanding() const {
    return MoonPictureMarksLanding(FDate, FShowApollo11);
}

void TMoon::DrawMoon() {
    picture2x_ = QPixmap();
    setPixmap(QPixmap::fromImage(
        almanix::DrawMoon(FMoonSize, FMoonStyle, FRotation, FPhaseAngle, MarkLanding())));
    emit pictureChanged();
}

QPixmap TMoon::PictureFor(qreal DevicePixelRatio) {
    if (MoonPictureScale(DevicePixelRatio) == 1) return pixmap();
    if (picture2x_.isNull())
        picture2x_ = QPixmap::fromImage(
            almanix::DrawMoon(FMoonSize, FMoonStyle, FRotation, FPhaseAngle, MarkLanding(), 2));
    return picture2x_;
}

void TMoon::paintEvent(QPaintEvent* Event) {
    // The device painted on: the window's backing store, or the pixmap of a grab.
    qreal ratio = devicePixelRatioF();
    {
        QPainter probe(this);
        if (const QPaintEngine* engine = probe.paintEngine(); engine && engine->paintDevice())
            ratio = engine->paintDevice()->devicePixelRatioF();
    }
    if (MoonPictureScale(ratio) == 1) {
        QLabel::paintEvent(Event);  // the 1x picture exactly as the image control paints it
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);  // ratios between 1 and 2
    painter.drawPixmap(contentsRect().topLeft(), PictureFor(ratio));
}

QSize TMoon::SystemIconSize() const {
    if (iconSizeOverride_.isValid() && !iconSizeOverride_.isEmpty()) return iconSizeOverride_;
    const int side = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
    return {side, side};
}

QIcon TMoon::Icon() {
    const QSize size = SystemIconSize();
    QIcon icon;
    for (int scale : {1, 2}) {
        QImage colour, mask;
        DrawMoonIcon(size.width(), size.height(), FMoonStyle, FRotation, FPhaseAngle, MarkLanding(),
                     scale, colour, mask);
        QPixmap pixmap = QPixmap::fromImage(colour);
        pixmap.setMask(QBitmap::fromImage(mask));
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace almanix
