// Draws the window's two pictures from scratch and writes them as JPEGs:
//   fotka.jpg  953 x 65  a strip of sea under a cloudy sky
//   logo.jpg    64 x 34  a navy badge with a golden "Z" and a star
// Everything is computed here (gradients, value noise for the clouds, sine waves for the sea),
// with a fixed seed, so the same program always writes the same pictures.
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Rgb {
    double r, g, b;
};

Rgb mix(Rgb a, Rgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

struct Image {
    int w, h;
    std::vector<Rgb> px;
    Image(int w_, int h_) : w(w_), h(h_), px(static_cast<size_t>(w_ * h_), Rgb{0, 0, 0}) {}
    Rgb& at(int x, int y) { return px[static_cast<size_t>(y * w + x)]; }
};

// Lattice value noise with smooth interpolation; a small integer hash keeps it reproducible.
double lattice(int x, int y, std::uint32_t seed) {
    std::uint32_t n = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    n = (n ^ (n >> 13)) * 1274126177u;
    n ^= n >> 16;
    return (n & 0xffffff) / double(0xffffff);
}

double noise(double x, double y, std::uint32_t seed) {
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    const double fx = x - xi, fy = y - yi;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = lattice(xi, yi, seed), b = lattice(xi + 1, yi, seed);
    const double c = lattice(xi, yi + 1, seed), d = lattice(xi + 1, yi + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

double fbm(double x, double y, std::uint32_t seed) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < 6; ++o) {
        sum += amp * noise(x, y, seed + o);
        norm += amp;
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum / norm;
}

Image draw_banner() {
    Image im(953, 65);
    const int horizon = 40;
    const Rgb sky_top{58, 110, 180}, sky_low{160, 196, 228};
    const Rgb cloud_lit{250, 250, 252}, cloud_shade{150, 158, 172};
    const Rgb sea_far{40, 92, 130}, sea_near{14, 48, 82};
    for (int y = 0; y < im.h; ++y) {
        for (int x = 0; x < im.w; ++x) {
            Rgb c;
            if (y < horizon) {
                const double t = double(y) / horizon;
                c = mix(sky_top, sky_low, t);
                // Clouds: stretched noise, thinning towards the horizon, shaded from below.
                const double n = fbm(x / 90.0, y / 22.0, 7);
                const double cover = std::clamp((n - 0.40) * 2.6, 0.0, 1.0) * (1.0 - 0.55 * t);
                const double shade = fbm(x / 90.0, (y + 4) / 22.0, 7) - n;
                const Rgb cloud = mix(cloud_lit, cloud_shade, 0.5 + shade * 6.0);
                c = mix(c, cloud, cover);
            } else {
                const double t = double(y - horizon) / (im.h - horizon);
                c = mix(sea_far, sea_near, t);
                // Waves: crests that grow and spread out towards the viewer.
                const double scale = 1.0 + 5.0 * t;
                const double wave = std::sin(x / (3.0 * scale) + 6.0 * fbm(x / 40.0, y / 3.0, 21)) *
                                    std::sin(y * 1.7 + x / (11.0 * scale));
                c = mix(c, Rgb{120, 165, 200}, std::max(0.0, wave) * 0.35);
                // The sky's light glinting on the water around a third of the way across.
                const double glint = std::exp(-std::pow((x - 300.0) / 120.0, 2)) *
                                     std::max(0.0, std::sin(x * 0.9 + y * 2.3)) * (1.0 - t);
                c = mix(c, Rgb{235, 240, 245}, glint * 0.6);
            }
            im.at(x, y) = c;
        }
    }
    // A soft haze along the horizon.
    for (int x = 0; x < im.w; ++x)
        for (int y = horizon - 2; y <= horizon + 1; ++y)
            im.at(x, y) = mix(im.at(x, y), Rgb{190, 210, 225}, y < horizon ? 0.4 : 0.25);
    return im;
}

// Coverage of a pixel by a thick line segment, with a one-pixel soft edge.
double segment(double px, double py, double ax, double ay, double bx, double by, double half) {
    const double vx = bx - ax, vy = by - ay;
    const double t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
    const double dx = px - (ax + t * vx), dy = py - (ay + t * vy);
    return std::clamp(half + 0.5 - std::sqrt(dx * dx + dy * dy), 0.0, 1.0);
}

Image draw_logo() {
    Image im(64, 34);
    const Rgb navy{20, 34, 88}, navy_light{48, 70, 140}, gold{236, 190, 60}, rim{200, 160, 50};
    for (int y = 0; y < im.h; ++y) {
        for (int x = 0; x < im.w; ++x) {
            const double cx = x + 0.5, cy = y + 0.5;
            // A rounded plate with a lighter top and a golden rim.
            const double dx = std::max(std::abs(cx - 32) - 26, 0.0);
            const double dy = std::max(std::abs(cy - 17) - 10, 0.0);
            const double d = std::sqrt(dx * dx + dy * dy) - 5.0;
            Rgb c = mix(navy_light, navy, cy / 34.0);
            c = mix(c, rim, std::clamp(1.0 - std::abs(d + 1.2), 0.0, 1.0));
            c = mix(c, Rgb{192, 192, 192}, std::clamp(d + 0.5, 0.0, 1.0));
            // The letter Z.
            double z = segment(cx, cy, 14, 9, 30, 9, 1.6);
            z = std::max(z, segment(cx, cy, 30, 9, 14, 25, 1.6));
            z = std::max(z, segment(cx, cy, 14, 25, 30, 25, 1.6));
            // A five-pointed star drawn as five strokes.
            double s = 0;
            const double pi = std::acos(-1.0);
            for (int i = 0; i < 5; ++i) {
                const double a1 = -pi / 2 + i * 4 * pi / 5, a2 = -pi / 2 + (i + 1) * 4 * pi / 5;
                s = std::max(s, segment(cx, cy, 45 + 9 * std::cos(a1), 17 + 9 * std::sin(a1),
                                        45 + 9 * std::cos(a2), 17 + 9 * std::sin(a2), 0.9));
            }
            c = mix(c, gold, std::max(z, s));
            im.at(x, y) = c;
        }
    }
    return im;
}

bool write_jpeg(const Image& im, const std::string& path, int quality) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    jpeg_compress_struct ci;
    jpeg_error_mgr err;
    ci.err = jpeg_std_error(&err);
    jpeg_create_compress(&ci);
    jpeg_stdio_dest(&ci, f);
    ci.image_width = static_cast<JDIMENSION>(im.w);
    ci.image_height = static_cast<JDIMENSION>(im.h);
    ci.input_components = 3;
    ci.in_color_space = JCS_RGB;
    jpeg_set_defaults(&ci);
    jpeg_set_quality(&ci, quality, TRUE);
    ci.optimize_coding = TRUE;
    jpeg_start_compress(&ci, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(im.w * 3));
    for (int y = 0; y < im.h; ++y) {
        for (int x = 0; x < im.w; ++x) {
            const Rgb& p = im.px[static_cast<size_t>(y * im.w + x)];
            row[x * 3 + 0] = static_cast<unsigned char>(std::lround(std::clamp(p.r, 0.0, 255.0)));
            row[x * 3 + 1] = static_cast<unsigned char>(std::lround(std::clamp(p.g, 0.0, 255.0)));
            row[x * 3 + 2] = static_cast<unsigned char>(std::lround(std::clamp(p.b, 0.0, 255.0)));
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&ci, &r, 1);
    }
    jpeg_finish_compress(&ci);
    jpeg_destroy_compress(&ci);
    return std::fclose(f) == 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : ".";
    if (!write_jpeg(draw_banner(), dir + "/fotka.jpg", 94) ||
        !write_jpeg(draw_logo(), dir + "/logo.jpg", 80)) {
        std::fprintf(stderr, "rysuj_obrazki: cannot write into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
