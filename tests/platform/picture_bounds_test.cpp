// A picture file that would cost the game gigabytes or minutes to read (a
// huge declared size, endless progressive scans) is refused; the game's own
// pictures still read.
#include "platform/bitmap.h"
#include "platform/jpeg_decoder.h"
#include "test_folder.h"

#include <QBuffer>
#include <QImageWriter>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Encodes in memory: the buffer writes into bytes, whose content is then copied into the vector.
Bytes Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return Bytes(bytes.begin(), bytes.end());
}

// A small JPEG whose frame header is made to declare width x height.
Bytes JpegDeclaring(int width, int height) {
    Bytes data = Encoded(Plain(16, 16, qRgb(200, 30, 30)), "JPG");
    // Walks the segments after the two-byte start marker. At i stand 0xFF and the segment's type,
    // then its length. The bound keeps data[i + 8], the last byte changed, inside the data.
    for (std::size_t i = 2; i + 9 < data.size();) {
        if (data[i + 1] == 0xC0) {
            // The frame header holds the height before the width, high byte first: 8193 is stored
            // as 0x20, 0x01. Only the declared size changes; the coded data stays that of the 16 x
            // 16 picture.
            data[i + 5] = static_cast<unsigned char>(height >> 8);
            data[i + 6] = static_cast<unsigned char>(height);
            data[i + 7] = static_cast<unsigned char>(width >> 8);
            data[i + 8] = static_cast<unsigned char>(width);
            return data;
        }
        // The length counts its own two bytes but not the two of the marker: a length of 16 moves
        // i on by 18.
        i += 2 + (data[i + 2] << 8 | data[i + 3]);
    }
    // ASSERT cannot be used in a function that returns a value, so the failure is recorded and the
    // data returned as it is.
    ADD_FAILURE() << "no frame header";
    return data;
}

// A one-colour GIF whose screen and image declare width x height pixels
// (only the first is coded).
Bytes GifDeclaring(int width, int height) {
    // GIF stores the low byte first, the reverse of JPEG: for 8193, w0 is 0x01 and w1 is 0x20.
    const unsigned char w0 = width & 0xFF, w1 = width >> 8, h0 = height & 0xFF, h1 = height >> 8;
    return {'G', 'I',  'F', '8', '9', 'a', w0, w1, h0, h1, 0x80, 0, 0, 255,  0,    0, 0,   0,
            0,   0x2C, 0,   0,   0,   0,   w0, w1, h0, h1, 0,    2, 2, 0x44, 0x01, 0, 0x3B};
}

void Write(const std::filesystem::path& path, const Bytes& data) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and can be loaded right after. Binary mode keeps the bytes from being translated.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

// Each side is tried alone, at the bound and one pixel over it, so a check that forgot one side
// would be caught. 60000 still fits the two bytes a header has for a side.
const struct {
    int width, height;
    bool read;
} Sizes[] = {{8192, 8, true}, {8, 8192, true}, {8193, 8, false}, {8, 8193, false}, {60000, 60000, false}};

TEST(PictureBounds, JpegBeyondTheBoundIsRefusedAtEveryScale) {
    for (const auto& s : Sizes) {
        const Bytes data = JpegDeclaring(s.width, s.height);
        for (int scale : {1, 2, 4, 8}) {
            if (s.read) {
                const QImage image = DecodeJpeg(data.data(), data.size(), scale);
                // Reduced sizes round up: at scale 8 a width of 8192 gives 1024, and a width of 8
                // gives 15 / 8 = 1.
                EXPECT_EQ(image.width(), (s.width + scale - 1) / scale) << s.width << " x " << s.height;
                continue;
            }
            try {
                // The bound applies to the declared size, not the reduced one: 8193 at scale 8
                // would be only 1025 wide and is refused all the same.
                DecodeJpeg(data.data(), data.size(), scale);
                ADD_FAILURE() << s.width << " x " << s.height << " read at 1/" << scale;
            } catch (const PictureError& error) {
                EXPECT_NE(std::string(error.what()).find(std::to_string(s.width) + " x "), std::string::npos)
                    << error.what();
            }
        }
    }
}

TEST(PictureBounds, BmpAndGifBeyondTheBoundAreRefusedNamingTheFile) {
    ScratchGameFolder folder;
    for (const auto& s : Sizes) {
        // The BMP is really encoded at its full size, and 60000 x 60000 would be 3.6 thousand
        // million pixels. The sizes one over the bound stay in.
        if (s.width > MaxPictureSide + 1 || s.height > MaxPictureSide + 1) continue; // no huge BMP
        Write(folder.root / "wide.BMP", Encoded(Plain(s.width, s.height, qRgb(30, 30, 200)), "BMP"));
        Write(folder.root / "wide.gif", GifDeclaring(s.width, s.height));
        for (const char* name : {"wide.BMP", "wide.gif"}) {
            Bitmap picture;
            if (s.read) {
                picture.LoadFromGameFile(name);
                EXPECT_EQ(picture.Width(), s.width) << name;
                EXPECT_EQ(picture.Height(), s.height) << name;
                continue;
            }
            try {
                picture.LoadFromGameFile(name);
                ADD_FAILURE() << name << " of " << s.width << " x " << s.height << " read";
            } catch (const PictureError& error) {
                const std::string message = error.what();
                // The decoder is given bytes only, but a load by name must say which file was
                // refused.
                EXPECT_NE(message.find(name), std::string::npos) << message;
                EXPECT_NE(message.find("more than 8192"), std::string::npos) << message;
            }
        }
    }
}

// A progressive JPEG with its last scan repeated until it has scans in all;
// a repeated refinement is only a warning to the decoder.
Bytes ProgressiveJpegOfScans(int scans) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPG");
    writer.setProgressiveScanWrite(true);
    EXPECT_TRUE(writer.write(Plain(16, 16, qRgb(30, 160, 30))));
    const Bytes data(bytes.begin(), bytes.end());
    std::vector<std::size_t> starts;
    // In coded data an 0xFF byte is followed by a stuffed 0, so this pair does not occur inside a
    // scan and marks where one starts.
    for (std::size_t i = 0; i + 1 < data.size(); ++i)
        if (data[i] == 0xFF && data[i + 1] == 0xDA) starts.push_back(i);
    const std::size_t end = data.size() - 2; // the end marker
    // There must be a scan to repeat, and there must not be more than were asked for, since scans
    // are only added.
    if (starts.empty() || static_cast<int>(starts.size()) > scans) {
        ADD_FAILURE() << starts.size() << " scans written";
        return data;
    }
    Bytes out(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(end));
    // The last scan reaches from its start to the end marker. If the writer made 10 scans and 12
    // are wanted, it is appended twice.
    for (int extra = static_cast<int>(starts.size()); extra < scans; ++extra)
        out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(starts.back()),
                   data.begin() + static_cast<std::ptrdiff_t>(end));
    // The end marker was left out of the copy so that the added scans come before it; here it goes
    // back on.
    out.insert(out.end(), data.end() - 2, data.end());
    return out;
}

TEST(PictureBounds, ProgressiveJpegOfTooManyScansIsRefused) {
    // Exactly the limit must still read, and one scan more must not, which pins the limit from
    // both sides.
    const Bytes most = ProgressiveJpegOfScans(MaxJpegScans);
    EXPECT_EQ(DecodeJpeg(most.data(), most.size()).width(), 16);
    const Bytes tooMany = ProgressiveJpegOfScans(MaxJpegScans + 1);
    for (int scale : {1, 8}) {
        try {
            DecodeJpeg(tooMany.data(), tooMany.size(), scale);
            ADD_FAILURE() << "read at 1/" << scale;
        } catch (const PictureError& error) {
            EXPECT_NE(std::string(error.what()).find("scans"), std::string::npos) << error.what();
        }
    }
}

} // namespace
