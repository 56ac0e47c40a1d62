// Resources compiled in from the resource script, and the few GDI objects
// the program asks for.
#include "Internal.h"
#include "PlatformBackend.h"
#include "Resources.h"

#include <map>

namespace platform {

// The resource of that id among the count given, or nullptr
template <typename Resource>
static const Resource* FindById(const Resource* resources, int count, int id)
{
    for (int i = 0; i < count; ++i)
        if (resources[i].id == id) return &resources[i];
    return nullptr;
}

const DialogResource* FindDialogResource(int id)
{
    return FindById(ProgramResources.dialogs, ProgramResources.dialogCount, id);
}

const MenuResource* FindMenuResource(int id)
{
    return FindById(ProgramResources.menus, ProgramResources.menuCount, id);
}

const ImageResource* FindBitmapResource(int id)
{
    return FindById(ProgramResources.bitmaps, ProgramResources.bitmapCount, id);
}

const ImageResource* FindIconResource(int id)
{
    return FindById(ProgramResources.icons, ProgramResources.iconCount, id);
}

// A loaded image: the handle points at one of these.
struct Image {
    const ImageResource* resource;
};

bool GetImageBytes(const void* bitmapOrIcon, const unsigned char*& bytes, std::size_t& size)
{
    static_assert(sizeof(Image) <= sizeof(std::uintptr_t) * 2);
    const Image* image = static_cast<const Image*>(bitmapOrIcon);
    if (!image || !image->resource) return false;
    bytes = image->resource->bytes;
    size = image->resource->size;
    return true;
}

HBITMAP GetMenuItemBitmap(HMENU menu, int position)
{
    Menu* m = FindMenuObject(menu);
    if (!m || position < 0 || position >= static_cast<int>(m->items.size())) return nullptr;
    return m->items[static_cast<std::size_t>(position)].uncheckedBitmap;
}

HICON GetClassIcon(HWND window)
{
    Window* w = FindWindowObject(window);
    return w ? w->windowClass->icon : nullptr;
}

HCURSOR GetClassCursor(HWND window)
{
    Window* w = FindWindowObject(window);
    return w ? w->windowClass->cursor : nullptr;
}

}

using namespace platform;

static void* ImageHandle(const ImageResource* resource)
{
    static std::map<const ImageResource*, Image> images;
    if (!resource) return nullptr;
    Image& image = images[resource];
    image.resource = resource;
    return &image;
}

// The layer's resources are named by number only.
static int ResourceId(const void* name)
{
    return name && IS_INTRESOURCE(name) ? static_cast<int>(reinterpret_cast<std::uintptr_t>(name)) : -1;
}

HMODULE WINAPI GetModuleHandleA(LPCSTR moduleName)
{
    static int programModule;
    return moduleName ? nullptr : reinterpret_cast<HMODULE>(&programModule);
}

HBITMAP WINAPI LoadBitmapW(HINSTANCE, LPCWSTR name)
{
    return static_cast<HBITMAP>(ImageHandle(FindBitmapResource(ResourceId(name))));
}

// The program's own icons; Windows' (instance 0) are none of the layer's.
HICON WINAPI LoadIconW(HINSTANCE instance, LPCWSTR name)
{
    if (!instance) return nullptr;
    return static_cast<HICON>(ImageHandle(FindIconResource(ResourceId(name))));
}

// Windows' own cursors (instance 0), the arrow and the text beam: images
// without bytes, which a backend tells apart by their handles.
HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name)
{
    static Image arrow{nullptr}, beam{nullptr};
    if (instance) return nullptr;
    if (name == IDC_ARROW) return reinterpret_cast<HCURSOR>(&arrow);
    if (name == IDC_IBEAM) return reinterpret_cast<HCURSOR>(&beam);
    return nullptr;
}

HGDIOBJ WINAPI GetStockObject(int object)
{
    static int stockObjects[6];
    return object >= 0 && object < 6 ? &stockObjects[object] : nullptr;
}
