/*
 * Decodes JPEG data in memory straight into the rows of a QImage. DecodeJpeg checks the arguments
 * and owns the image and the error state; Decode drives libjpeg in its required order. Errors
 * inside the library and an excess of scans leave by longjmp back to Decode, which frees the
 * decoder and returns false, and DecodeJpeg turns that into a PictureError.
 */
#include "platform/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <string>

namespace {

struct ErrorHandler {
    jpeg_error_mgr manager; // first, so that the decoder's err pointer leads back here
    jpeg_progress_mgr progress;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
    bool oversize = false;
    unsigned int width = 0, height = 0; // as the header declares them
};

// libjpeg's error_exit must not return to its caller, and the default one ends the process. The
// message is formatted before the jump, while the decoder still exists.
void LeaveDecoder(j_common_ptr info) {
    auto* handler = reinterpret_cast<ErrorHandler*>(info->err);
    (*info->err->format_message)(info, handler->message);
    std::longjmp(handler->escape, 1);
}

// The default would print warnings to the error output.
void IgnoreMessage(j_common_ptr) {}

// Each scan of a progressive picture is another pass over all its pixels;
// a file repeating scans would hold the game for minutes.
void LimitScans(j_common_ptr info) {
    const int scan = reinterpret_cast<j_decompress_ptr>(info)->input_scan_number;
    // Scan 32 still passes; scan 33 ends the decoding.
    if (scan <= MaxJpegScans) return;
    auto* handler = reinterpret_cast<ErrorHandler*>(info->err);
    std::snprintf(handler->message, sizeof handler->message, "more than %d scans", MaxJpegScans);
    std::longjmp(handler->escape, 1);
}

// Runs the decoder; nothing with a destructor is created between setjmp and
// the last libjpeg call, so the escape on an error skips no clean-up.
bool Decode(const unsigned char* data, std::size_t size, int scale, QImage& out, ErrorHandler& handler) {
    jpeg_decompress_struct info;
    // Set before the decoder is created, because creation itself can report an error.
    info.err = jpeg_std_error(&handler.manager);
    handler.manager.error_exit = LeaveDecoder;
    handler.manager.output_message = IgnoreMessage;
    handler.progress.progress_monitor = LimitScans;
    // The first pass gets 0 and goes on; a longjmp comes back here with 1.
    if (setjmp(handler.escape)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    // Creation clears the structure except for a few fields such as err, so the monitor can only
    // be attached afterwards.
    info.progress = &handler.progress;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    handler.width = info.image_width;
    handler.height = info.image_height;
    // Only the header has been read here, so no pixel memory is taken for a refused picture.
    if (handler.width > unsigned(MaxPictureSide) || handler.height > unsigned(MaxPictureSide)) {
        handler.oversize = true;
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.scale_num = 1;
    // libjpeg rounds the reduced size up: a width of 801 at scale 4 gives 201.
    info.scale_denom = static_cast<unsigned int>(scale);
    info.out_color_space = JCS_EXT_BGRX; // the byte order of QImage::Format_RGB32
    jpeg_start_decompress(&info);
    out = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                 QImage::Format_RGB32);
    // QImage is null when its memory cannot be had.
    if (out.isNull()) {
        std::snprintf(handler.message, sizeof handler.message, "picture too large");
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        // Each row is decoded in place; the read call advances output_scanline, which ends the
        // loop.
        JSAMPROW row = out.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

std::string OversizeReason(long long width, long long height) {
    if (width <= MaxPictureSide && height <= MaxPictureSide) return "";
    return "the picture declares " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels, more than " + std::to_string(MaxPictureSide) + " on a side";
}

bool LooksLikeJpeg(const unsigned char* data, std::size_t size) {
    // The size is tested first, so shorter data is not read past its end.
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

QImage DecodeJpeg(const unsigned char* data, std::size_t size, int scale) {
    if (scale != 1 && scale != 2 && scale != 4 && scale != 8)
        throw PictureError("JPEG scale must be 1, 2, 4 or 8, not " + std::to_string(scale));
    if (!LooksLikeJpeg(data, size)) throw PictureError("not JPEG data");
    QImage image;
    // Both objects live outside Decode, so a jump within it does not skip their destructors.
    ErrorHandler handler{};
    if (!Decode(data, size, scale, image, handler))
        throw PictureError(handler.oversize ? OversizeReason(handler.width, handler.height)
                                            : std::string("bad JPEG data: ") + handler.message);
    return image;
}
