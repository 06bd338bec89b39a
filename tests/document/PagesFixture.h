#pragma once

#include "AlbumTestSupport.h"
#include "document/PageStore.h"

#include <cstdio>
#include <string>
#include <vector>

// A mount with a picture path, small enough for any page.
inline std::unique_ptr<TAlbumObject> PictureShape(const std::string& path, int kind = okRectangle) {
    auto shape = TAlbumObject::Create(kind);
    shape->ImagePath = path;
    shape->SetFrameLeft(20);
    shape->SetFrameTop(30);
    shape->SetFrameWidth(25);
    shape->SetFrameHeight(20);
    return shape;
}

// Writes one page per list (page i holds pages[i]) and leaves the first
// page current and loaded.
inline void WritePageList(std::vector<ObjectList> pages) {
    Album.PageNames.clear();
    for (size_t i = 0; i < pages.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "T%07zu", i);
        Album.PageNames.push_back(name);
        Album.PageCount = static_cast<int>(i + 1);
        Album.CurrentPage = static_cast<int>(i);
        Album.PageObjects = std::move(pages[i]);
        Album.RenumberObjects();
        ASSERT_TRUE(SavePage());
    }
    Album.CurrentPage = 0;
    ASSERT_TRUE(LoadPage());
}

template <typename... L> void WritePages(L&&... lists) {
    std::vector<ObjectList> pages;
    (pages.push_back(std::forward<L>(lists)), ...);
    WritePageList(std::move(pages));
}

template <typename... T> ObjectList Objects(T&&... objects) {
    ObjectList list;
    (list.push_back(std::forward<T>(objects)), ...);
    return list;
}

// The stored objects of page `index` (0-based), read from its files; the
// current page is left as it was.
inline ObjectList StoredPage(int index) {
    const int current = Album.CurrentPage;
    SavePage();
    Album.CurrentPage = index;
    LoadPage();
    ObjectList objects = std::move(Album.PageObjects);
    Album.CurrentPage = current;
    LoadPage();
    return objects;
}
