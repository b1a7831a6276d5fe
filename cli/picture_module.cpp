// almanix-picture.so: the Moon picture drawn by mooncomp and encoded as PNG by QtGui, for
// almanix-cli's picture command (see picture_module.h). Not part of the almanix_cli library.
#include "cli/picture_module.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <exception>
#include <new>
#include <string>

#include "mooncomp/moon_drawing.h"
#include "rtl/exceptions.h"

namespace {

void Report(const AlmanixPictureOut* Out, const std::string& Message) {
    Out->Error(Out->Context, Message.data(), Message.size());
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int almanix_moon_png(
    double Instant, int Size, int Style, int Rotation, int Apollo, const AlmanixPictureOut* Out) {
    using namespace almanix;
    if (Size < 0 || Size > 2 || Style < 0 || Style > 1 || Rotation < 0 || Rotation > 3) {
        Report(Out, "no such picture");
        return AlmanixPictureFailed;
    }
    try {
        const QImage picture =
            DrawMoonAt(static_cast<TDateTime>(Instant), static_cast<TMoonSize>(Size),
                       static_cast<TMoonStyle>(Style), static_cast<TRotate>(Rotation), Apollo != 0);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.save(&buffer, "PNG")) throw Exception("Cannot encode the picture as PNG");
        Out->Png(Out->Context, png.constData(), static_cast<std::size_t>(png.size()));
        return AlmanixPictureDone;
    } catch (const Exception& e) {
        Report(Out, e.Message());
        return AlmanixPictureRejected;
    } catch (const std::bad_alloc&) {
        Report(Out, "out of memory");
        return AlmanixPictureNoMemory;
    } catch (const std::exception& e) {
        Report(Out, e.what());
        return AlmanixPictureFailed;
    } catch (...) {
        Report(Out, "unexpected failure");
        return AlmanixPictureFailed;
    }
}
