/*
 * Encodes pictures as BMP, JPEG and GIF and sound samples as WAV. Each writer builds the complete
 * file in memory and hands it to one helper that puts it on disk, so a refusal during encoding
 * leaves an existing file untouched. Pictures are first converted to a fixed pixel layout, which
 * the raw scan line reads depend on. The headers go out field by field through little-endian
 * helpers, while libjpeg produces the JPEG stream itself. The calls share no state.
 */
#include "picture_files.h"

#include <cstdio>
#include <fstream>
#include <jpeglib.h>
#include <map>
#include <stdexcept>

namespace {

// Low byte first, as BMP, GIF and WAV all require: 0x1234 goes out as 34 12. Higher bits are
// dropped.
void Put16(std::vector<unsigned char>& out, unsigned value) {
    out.push_back(value & 0xFF);
    out.push_back((value >> 8) & 0xFF);
}
void Put32(std::vector<unsigned char>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Replaces an existing file. A failed open also ends in the throw, because writing to a failed
// stream leaves it failed.
void Save(const std::vector<unsigned char>& bytes, const std::string& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + path);
}

} // namespace

void WriteBmp(const QImage& picture, const std::string& path) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int width = image.width(), height = image.height();
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and gets 16.
    const int rowBytes = (width * 3 + 3) & ~3;
    std::vector<unsigned char> out;
    out.reserve(54 + static_cast<std::size_t>(rowBytes) * height);
    out.push_back('B');
    out.push_back('M');
    Put32(out, 54 + rowBytes * height);
    Put32(out, 0);
    Put32(out, 54);
    Put32(out, 40);
    Put32(out, width);
    Put32(out, height);
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    Put32(out, rowBytes * height);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    // A positive height in the header means the rows are stored bottom up, so the last scan line
    // goes first.
    for (int y = height - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            out.push_back(qBlue(line[x]));
            out.push_back(qGreen(line[x]));
            out.push_back(qRed(line[x]));
        }
        for (int pad = width * 3; pad < rowBytes; ++pad) out.push_back(0);
    }
    Save(out, path);
}

void WriteJpeg(const QImage& picture, const std::string& path, int quality) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and zero size libjpeg allocates the output itself, and the caller must
    // free it.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = image.width();
    info.image_height = image.height();
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // Copy only after jpeg_finish_compress, which flushes the stream and sets the final pointer
    // and size.
    std::vector<unsigned char> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    Save(bytes, path);
}

void WriteGif(const QImage& picture, const std::string& path) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int width = image.width(), height = image.height();
    // The palette in order of first appearance.
    std::map<QRgb, int> index;
    std::vector<QRgb> palette;
    std::vector<unsigned char> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // Forcing the alpha byte keeps one colour from taking two palette entries.
            const QRgb colour = line[x] | 0xFF000000u;
            auto [it, added] = index.try_emplace(colour, static_cast<int>(palette.size()));
            if (added) palette.push_back(colour);
            pixels.push_back(static_cast<unsigned char>(it->second));
        }
    }
    if (palette.size() > 256) throw std::runtime_error(path + " uses more than 256 colours");
    // The header announces 256 entries, so a shorter palette is filled up with black.
    palette.resize(256, 0xFF000000u);

    std::vector<unsigned char> out = {'G', 'I', 'F', '8', '9', 'a'};
    Put16(out, width);
    Put16(out, height);
    out.push_back(0xF7); // global palette of 256 entries
    out.push_back(0);
    out.push_back(0);
    for (QRgb colour : palette) {
        out.push_back(qRed(colour));
        out.push_back(qGreen(colour));
        out.push_back(qBlue(colour));
    }
    out.push_back(0x2C);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, width);
    Put16(out, height);
    out.push_back(0);
    out.push_back(8); // minimum code size

    // Every pixel a literal 9-bit code, with a clear code before the table
    // would grow, so no code ever needs 10 bits.
    std::vector<unsigned char> data;
    std::uint32_t bits = 0;
    int bitCount = 0;
    // Packs codes lowest bit first. At most 7 bits wait between calls, so 9 more always fit. The
    // opening clear code 256 emits 00 and leaves a single 1 bit; a pixel of 5 then emits 0B and
    // leaves two bits.
    auto putCode = [&](unsigned code) {
        bits |= code << bitCount;
        bitCount += 9;
        while (bitCount >= 8) {
            data.push_back(bits & 0xFF);
            bits >>= 8;
            bitCount -= 8;
        }
    };
    const unsigned clear = 256, end = 257;
    int sinceClear = 0;
    putCode(clear);
    for (unsigned char pixel : pixels) {
        // After a clear, each literal but the first adds a decoder entry from 258 on. 254 literals
        // fill it up to 510, short of the 512 that would widen the codes.
        if (sinceClear == 254) {
            putCode(clear);
            sinceClear = 0;
        }
        putCode(pixel);
        ++sinceClear;
    }
    putCode(end);
    if (bitCount > 0) data.push_back(bits & 0xFF);
    // GIF data travels in blocks of at most 255 bytes, each led by its length: 600 bytes become
    // 255, 255 and 90. A zero length ends them.
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t block = std::min<std::size_t>(255, data.size() - at);
        out.push_back(static_cast<unsigned char>(block));
        out.insert(out.end(), data.begin() + static_cast<long>(at),
                   data.begin() + static_cast<long>(at + block));
    }
    out.push_back(0);
    out.push_back(0x3B);
    Save(out, path);
}

void WriteWav(const std::vector<std::int16_t>& samples, int sampleRate, const std::string& path) {
    std::vector<unsigned char> out = {'R', 'I', 'F', 'F'};
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    // The RIFF size leaves out its own first 8 bytes, hence 36 of the 44 header bytes plus the
    // samples.
    Put32(out, 36 + dataBytes);
    for (char c : std::string("WAVEfmt ")) out.push_back(c);
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, sampleRate);
    Put32(out, sampleRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    for (char c : std::string("data")) out.push_back(c);
    Put32(out, dataBytes);
    for (std::int16_t sample : samples) Put16(out, static_cast<std::uint16_t>(sample));
    Save(out, path);
}
