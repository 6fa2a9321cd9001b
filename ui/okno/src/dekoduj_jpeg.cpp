#include "zorvan/okno/dekoduj_jpeg.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first

#include <jpeglib.h>

namespace zorvan {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return. Ours jumps back
// to the decoding step that was running, which then gives up cleanly. Warnings (a truncated or
// corrupt stream that libjpeg would paper over with grey) jump back as well: a picture that is
// not intact is not shown at all.
struct TBladJpeg {
    jpeg_error_mgr mgr;
    std::jmp_buf skok;
};

[[noreturn]] void blad_krytyczny(j_common_ptr info) {
    std::longjmp(reinterpret_cast<TBladJpeg*>(info->err)->skok, 1);
}

void komunikat(j_common_ptr info, int poziom) {
    if (poziom < 0)
        std::longjmp(reinterpret_cast<TBladJpeg*>(info->err)->skok, 1);
    // Trace messages (poziom >= 0) are ignored; nothing is logged.
}

void bez_wypisywania(j_common_ptr) {}

// Each step sets its own jump target and holds nothing that needs destroying, so a jump out of
// libjpeg leaves no C++ object half-alive.
bool czytaj_naglowek(jpeg_decompress_struct* info, TBladJpeg* blad,
                     std::span<const unsigned char> dane) {
    if (setjmp(blad->skok) != 0)
        return false;
    jpeg_mem_src(info, dane.data(), static_cast<unsigned long>(dane.size()));
    if (jpeg_read_header(info, TRUE) != JPEG_HEADER_OK)
        return false;
    // libjpeg-turbo converts grey and YCbCr pictures straight into 32-bit RGBX.
    info->out_color_space = JCS_EXT_RGBX;
    if (info->image_width > NAJWIEKSZY_BOK_OBRAZU || info->image_height > NAJWIEKSZY_BOK_OBRAZU)
        return false;
    jpeg_start_decompress(info);
    return true;
}

bool czytaj_wiersze(jpeg_decompress_struct* info, TBladJpeg* blad, unsigned char* piksele,
                    std::size_t dlugosc_wiersza) {
    if (setjmp(blad->skok) != 0)
        return false;
    while (info->output_scanline < info->output_height) {
        JSAMPROW wiersz = piksele + info->output_scanline * dlugosc_wiersza;
        jpeg_read_scanlines(info, &wiersz, 1);
    }
    jpeg_finish_decompress(info);
    return true;
}

} // namespace

QImage dekoduj_jpeg(std::span<const unsigned char> dane) {
    if (dane.empty())
        return {};
    jpeg_decompress_struct info{};
    TBladJpeg blad{};
    info.err = jpeg_std_error(&blad.mgr);
    blad.mgr.error_exit = blad_krytyczny;
    blad.mgr.emit_message = komunikat;
    blad.mgr.output_message = bez_wypisywania;
    jpeg_create_decompress(&info);

    QImage obraz;
    if (czytaj_naglowek(&info, &blad, dane) && info.output_components == 4) {
        obraz = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                       QImage::Format_RGBX8888);
        if (obraz.isNull() || !czytaj_wiersze(&info, &blad, obraz.bits(),
                                              static_cast<std::size_t>(obraz.bytesPerLine())))
            obraz = QImage();
    }
    jpeg_destroy_decompress(&info);
    return obraz;
}

} // namespace zorvan
