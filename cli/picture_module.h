// The Moon picture as a module that almanix-cli loads only for its picture command, so that
// no other command maps QtGui: almanix-picture.so draws the picture (mooncomp) and encodes it
// as PNG behind one C function. The module lies beside almanix-cli in the build tree and in
// lib/almanix/modules/ of an installation (bin/almanix-cli finds it at
// ../lib/almanix/modules/; a shared object directly in lib/almanix/ would make the Debian
// package call ldconfig).
#pragma once

#include <cstddef>

extern "C" {

// Where the module hands its results: Png receives the PNG file's bytes, Error a message.
struct AlmanixPictureOut {
    void* Context;
    void (*Png)(void* Context, const char* Data, std::size_t Size);
    void (*Error)(void* Context, const char* Message, std::size_t Size);
};

// The picture the Moon control shows for Instant (a TDateTime, TT) in Size (0: 64, 1: 32,
// 2: 16 pixels), Style (0 classic, 1 color), Rotation (0..3 quarter turns anticlockwise),
// with the Apollo 11 mark when Apollo is not 0. Returns AlmanixPictureDone after handing the
// PNG to Out->Png; AlmanixPictureRejected when the calculation raised (the message through
// Out->Error), AlmanixPictureNoMemory when memory ran out, AlmanixPictureFailed for any other
// failure (its message too).
enum {
    AlmanixPictureDone = 0,
    AlmanixPictureRejected = 1,
    AlmanixPictureNoMemory = 2,
    AlmanixPictureFailed = 3
};
typedef int (*AlmanixMoonPngFunction)(double Instant, int Size, int Style, int Rotation, int Apollo,
                                      const AlmanixPictureOut* Out);
}

// The function's name in the module, and the module's file name.
inline constexpr const char* AlmanixMoonPngSymbol = "almanix_moon_png";
inline constexpr const char* AlmanixPictureModule = "almanix-picture.so";
