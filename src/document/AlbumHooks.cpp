/*
 * Holds the installed window hooks; a null install falls back to hooks that do nothing.
 */
#include "document/AlbumHooks.h"

namespace {
AlbumWindowHooks quietHooks;
AlbumWindowHooks* currentHooks = &quietHooks;
} // namespace

void SetAlbumWindowHooks(AlbumWindowHooks* hooks) {
    currentHooks = hooks ? hooks : &quietHooks;
}
AlbumWindowHooks& AlbumWindow() {
    return *currentHooks;
}
