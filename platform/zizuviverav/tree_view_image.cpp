#include "platform/zizuviverav/screen_images.h"

#include "platform/zuzivazevu/graphics.h"

void Draw_TreeViewImage(const TreeViewImage* image, int x, int y, int colour) {
  if (!image || !image->pixels || image->width <= 0 || image->height <= 0) return;
  int old = 0;
  pxQFgc(&old);
  const int left = x - image->width / 2, top = y - image->height / 2;
  for (int r = 0; r < image->height; ++r)
    for (int c = 0; c < image->width; ++c) {
      const std::uint32_t p = image->pixels[r * image->width + c];
      if (p == kTransparentPixel) continue;
      if (p == 0 && colour >= 0)
        pxFgc(colour);
      else
        pxFgc(Nearest_RGB_Color((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
      pxDot(left + c, top + r);
    }
  pxFgc(old);
}
