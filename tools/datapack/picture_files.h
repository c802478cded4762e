// Writing pictures and sounds in the formats the game reads, byte for byte the
// same on every run.
#pragma once

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

// 24-bit uncompressed BMP.
void WriteBmp(const QImage& image, const std::string& path);
// Baseline JPEG through libjpeg.
void WriteJpeg(const QImage& image, const std::string& path, int quality = 88);
// GIF with a palette of the picture's own colours; the picture must use at
// most 256 of them.
void WriteGif(const QImage& image, const std::string& path);
// 16-bit mono PCM.
void WriteWav(const std::vector<std::int16_t>& samples, int sampleRate, const std::string& path);
