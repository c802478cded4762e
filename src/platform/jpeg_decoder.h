// JPEG pictures through libjpeg: the window backgrounds and the unit pictures
// (".bin" files hold JPEG data). The decoder's own scaling gives the reduced sizes.
#pragma once

#include <QImage>
#include <cstddef>
#include <stdexcept>
#include <string>

class PictureError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The longest side of a picture the game reads. Its own pictures are far
// smaller; a damaged or replaced file declaring more is refused before any
// pixel memory is taken for it.
constexpr int MaxPictureSide = 8192;

// The most scans a progressive JPEG may have; encoders write about ten.
constexpr int MaxJpegScans = 32;

// "" for a declared size within MaxPictureSide, else why it is refused.
std::string OversizeReason(long long width, long long height);

// True when the data starts like a JPEG file.
bool LooksLikeJpeg(const unsigned char* data, std::size_t size);

// Decodes JPEG data at 1/scale of its size (scale 1, 2, 4 or 8) into an
// RGB32 image. Throws PictureError on data libjpeg cannot read and on a
// picture larger than MaxPictureSide or of more than MaxJpegScans scans.
QImage DecodeJpeg(const unsigned char* data, std::size_t size, int scale = 1);
