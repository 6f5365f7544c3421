// bake_sheet SHEET.svg OUT
// Bakes each picture of a sheet, trimmed and at several resolutions, into OUT.pack, and lists them in OUT.xml.

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <pugixml.hpp>
#include <sstream>

#include "pixels.h"

namespace {

namespace fs = std::filesystem;

// Half the side of the square that the survey looks at, in the picture's units; ink farther out is
// cut off. At an eighth of a pixel to the unit the survey is 4096 / 8 = 512 pixels square.
constexpr double kReach = 2048;
constexpr double kSurveyResolution = 1.0 / 8;
/// Room for glows too faint to show in the survey.
constexpr double kSurveyMargin = 16;
constexpr int kLevels = 3;

// A unique_ptr calls its deleter only for a handle that is not null, so Release needs no check.
template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};
using Surface = std::unique_ptr<cairo_surface_t, Releaser<cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Releaser<cairo_destroy>>;
template <typename Kind>
using Object = std::unique_ptr<Kind, Releaser<g_object_unref>>;

// Edges in the picture's own units, not in pixels: a length times a resolution gives pixels.
struct Box {
  double left;
  double top;
  double right;
  double bottom;

  double width() const { return right - left; }
  double height() const { return bottom - top; }
};

// Each side has at least one pixel, since a thin picture could round to nothing: 1 unit at a
// resolution of 0.25 gives 0, which becomes 1. Cairo hands out the surface clear, and inkOf counts
// on that.
Surface blank(double width, double height) {
  const auto pixels = [](double length) { return std::max(1, static_cast<int>(std::lround(length))); };
  return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels(width), pixels(height)));
}

/// The sheet with this one picture at its origin, looked at through `view`.
std::string isolate(pugi::xml_node picture, const Box& view) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("svg");
  root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
  std::ostringstream text;
  text << view.left << ' ' << view.top << ' ' << view.width() << ' ' << view.height();
  root.append_attribute("viewBox") = text.str().c_str();
  root.append_attribute("preserveAspectRatio") = "none";
  pugi::xml_node unseen = root.append_child("defs");
  // Whatever is in defs is not drawn, but gradients and the like that the picture refers to by id
  // can still be found there.
  for (const pugi::xml_node other : picture.parent().children()) {
    if (other != picture) unseen.append_copy(other);
  }
  // The attribute goes from the copy only, so the sheet itself stays as it was loaded for the
  // pictures that follow.
  root.append_copy(picture).remove_attribute("transform");
  text.str("");
  document.save(text, "", pugi::format_raw);
  return text.str();
}

Surface render(const fs::path& sheet, pugi::xml_node picture, const Box& view, double resolution) {
  const std::string svg = isolate(picture, view);
  // The stream borrows the bytes of svg without copying them, so svg has to be declared first and
  // outlive it.
  const Object<GInputStream> stream(g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr));
  const Object<GFile> base(g_file_new_for_path(sheet.c_str()));
  GError* error = nullptr;
  const Object<RsvgHandle> handle(
      rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
  Surface surface = blank(view.width() * resolution, view.height() * resolution);
  const RsvgRectangle viewport{0, 0, view.width() * resolution, view.height() * resolution};
  // Without a handle the error is already set, so drawing is skipped and the next line throws. The
  // temporary context is gone when this statement ends, before anyone reads the surface.
  if (handle) rsvg_handle_render_document(handle.get(), Context(cairo_create(surface.get())).get(), &viewport, &error);
  if (error != nullptr) throw std::runtime_error(error->message);
  cairo_surface_flush(surface.get());
  return surface;
}

/// The part of `view` that has ink in it.
Box inkOf(const Surface& surface, const Box& view, double resolution) {
  const int width = cairo_image_surface_get_width(surface.get());
  const int height = cairo_image_surface_get_height(surface.get());
  const auto* pixel = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
  int left = width;
  int top = height;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // A single pointer can run through the whole image because rows of 32-bit pixels have no
      // padding in Cairo. Even the faintest pixel counts as ink.
      if (*pixel++ == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  // One inked pixel makes right at least 1, so 0 means that there was none. bakeSheet puts the
  // picture's id in front of the message.
  if (right == 0) throw std::runtime_error("it is empty");
  // Pixels become units again: in a view that starts at -2048, with a resolution of 1/8, a first
  // inked column of 250 gives -2048 + 250 * 8 = -48.
  return {view.left + left / resolution, view.top + top / resolution, view.left + right / resolution,
          view.top + bottom / resolution};
}

/// The `part` of a surface that shows `view`, at another resolution.
Surface resample(const Surface& source, const Box& view, const Box& part, double from, double to) {
  Surface target = blank(part.width() * to, part.height() * to);
  const Context context(cairo_create(target.get()));
  // The scale comes from the rounded size of the target, so that the part fills it to the edge:
  // 101 pixels halved make a target of 51, and the scale is 51 / 101 rather than 0.5.
  cairo_scale(context.get(), cairo_image_surface_get_width(target.get()) / (part.width() * from),
              cairo_image_surface_get_height(target.get()) / (part.height() * from));
  // The offset is in source pixels, as the scale is already set. With the view at -64, the part at
  // -48 and a resolution of 2 it is -32, which pushes the first 32 columns out of the target.
  cairo_set_source_surface(context.get(), source.get(), (view.left - part.left) * from, (view.top - part.top) * from);
  // Filtering at the border then repeats the edge pixels instead of mixing in clear ones from
  // outside.
  cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
  cairo_paint(context.get());
  return target;
}

Pixels pixelsOf(const Surface& surface) {
  cairo_surface_flush(surface.get());
  const int width = cairo_image_surface_get_width(surface.get());
  const int height = cairo_image_surface_get_height(surface.get());
  const auto* first = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
  return {width, height, {first, first + std::ptrdiff_t{width} * height}};
}

void appendLevel(const Pixels& pixels, pugi::xml_node entry, std::string& pack) {
  const std::string packed = packPixels(pixels);
  pugi::xml_node level = entry.append_child("level");
  level.append_attribute("width") = pixels.width;
  level.append_attribute("height") = pixels.height;
  // The offset must be taken before the bytes are added: after a first level of 900 bytes the
  // second starts at 900.
  level.append_attribute("offset") = pack.size();
  level.append_attribute("length") = packed.size();
  pack += packed;
}

void appendInkMap(const Pixels& pixels, pugi::xml_node entry) {
  const InkCells cells = mapInk(pixels);
  pugi::xml_node map = entry.append_child("ink");
  map.append_attribute("columns") = cells.columns;
  // The number of rows is not written, since it is the count of marks divided by the columns.
  map.text() = cells.marks.c_str();
}

void bakePicture(const fs::path& sheet, pugi::xml_node picture, pugi::xml_node entry, std::string& pack) {
  constexpr Box kEverywhere{-kReach, -kReach, kReach, kReach};
  // The coarse survey finds the picture cheaply, and only the area around it is then drawn at full
  // resolution and measured again for the exact edges.
  const Box rough = inkOf(render(sheet, picture, kEverywhere, kSurveyResolution), kEverywhere, kSurveyResolution);
  const Box view{rough.left - kSurveyMargin, rough.top - kSurveyMargin, rough.right + kSurveyMargin,
                 rough.bottom + kSurveyMargin};
  const double resolution = picture.attribute("data-resolution").as_double(1);
  const Surface whole = render(sheet, picture, view, resolution);
  const Box ink = inkOf(whole, view, resolution);

  entry.append_attribute("id") = picture.attribute("id").value();
  entry.append_attribute("left") = ink.left;
  entry.append_attribute("top") = ink.top;
  entry.append_attribute("right") = ink.right;
  entry.append_attribute("bottom") = ink.bottom;
  entry.append_attribute("resolution") = resolution;
  entry.append_attribute("slice") = picture.attribute("data-slice").as_double();
  const Surface pixels = resample(whole, view, ink, resolution, resolution);
  for (int level = 0; level < kLevels; ++level) {
    // Each level is drawn from the trimmed full-size pixels, not from the level before, so blur
    // does not add up. A resolution of 2 gives levels at 2, 1 and 0.5.
    appendLevel(pixelsOf(resample(pixels, ink, ink, resolution, std::ldexp(resolution, -level))), entry, pack);
  }
  appendInkMap(pixelsOf(pixels), entry);
}

void bakeSheet(const fs::path& sheet, const std::string& out) {
  pugi::xml_document source;
  if (const auto parsed = source.load_file(sheet.c_str()); !parsed) {
    throw std::runtime_error(parsed.description() + (" at byte " + std::to_string(parsed.offset)));
  }
  pugi::xml_document list;
  pugi::xml_node pictures = list.append_child("pictures");
  std::string pack;
  for (const pugi::xml_node group : source.document_element().children("g")) {
    if (group.attribute("id").empty()) continue;
    try {
      bakePicture(sheet, group, pictures.append_child("picture"), pack);
    } catch (const std::exception& error) {
      throw std::runtime_error(group.attribute("id").value() + std::string(": ") + error.what());
    }
  }
  pictures.append_attribute("bytes") = pack.size();
  // Both files are written only after every picture has baked, so a bad picture leaves earlier
  // output alone. The flush brings out a failed write while the stream can still be tested.
  if (!(std::ofstream(out + ".pack", std::ios::binary) << pack << std::flush) ||
      !list.save_file((out + ".xml").c_str())) {
    throw std::runtime_error("cannot write " + out);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: bake_sheet SHEET.svg OUT\n";
    return EXIT_FAILURE;
  }
  try {
    bakeSheet(fs::absolute(argv[1]), argv[2]);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
