/*
 * Makes images, large ones in memory mapped here, and views of some of an image's rows. Such a
 * mapping hangs on its surface as user data, so Cairo unmaps it together with the last reference.
 * A view owns neither pixels nor a reference, so the image must outlive it.
 */
#include "engine/desktop/ImageMemory.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <sys/mman.h>

namespace engine {
namespace {

constexpr std::size_t HugePage = 2 << 20;

struct Mapping {
    void* Start;
    std::size_t Length;
};

// Cairo tells keys apart by address; the content is irrelevant.
const cairo_user_data_key_t MappingKey{};

void Unmap(void* data) {
    const auto* mapping = static_cast<Mapping*>(data);
    munmap(mapping->Start, mapping->Length);
    delete mapping;
}

}  // namespace

CairoSurface CreateImage(cairo_format_t format, int width, int height) {
    const int stride = cairo_format_stride_for_width(format, width);
    const auto bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(std::max(height, 0));
    // At four bytes a pixel, 1000 x 1000 stays below the 4 MiB limit and 1920 x 1080 exceeds it.
    // An invalid width has a negative stride.
    if (stride <= 0 || bytes < 2 * HugePage) return CairoSurface(cairo_image_surface_create(format, width, height));

    // New anonymous memory is cleared. Huge pages start on a boundary of their size.
    const std::size_t length = bytes + HugePage;
    void* start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) return CairoSurface(cairo_image_surface_create(format, width, height));
    // Rounds up to the next boundary: 0x300000 becomes 0x400000. The extra page in `length` makes
    // room for this.
    const auto aligned = (reinterpret_cast<std::uintptr_t>(start) + HugePage - 1) & ~(HugePage - 1);
    auto* data = reinterpret_cast<unsigned char*>(aligned);
    madvise(data, bytes, MADV_HUGEPAGE);

    CairoSurface image(cairo_image_surface_create_for_data(data, format, width, height, stride));
    auto* mapping = new Mapping{start, length};
    // Until this succeeds nothing else would free the mapping.
    if (cairo_surface_set_user_data(image.get(), &MappingKey, mapping, Unmap) != CAIRO_STATUS_SUCCESS) {
        Unmap(mapping);
        return CairoSurface(cairo_image_surface_create(format, width, height));
    }
    return image;
}

CairoSurface RowsOf(cairo_surface_t* image, int top, int bottom) {
    const int stride = cairo_image_surface_get_stride(image);
    CairoSurface rows(cairo_image_surface_create_for_data(
        cairo_image_surface_get_data(image) + static_cast<std::ptrdiff_t>(top) * stride,
        cairo_image_surface_get_format(image), cairo_image_surface_get_width(image), bottom - top, stride));
    // With `top` at 100, drawing at y 130 lands on the view's row 30.
    cairo_surface_set_device_offset(rows.get(), 0, -top);
    return rows;
}

}  // namespace engine
