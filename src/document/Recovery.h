#pragma once

// The start of a run, before its first page is written: looks at what the
// last run in this work area left behind. Temporary files of saves that
// were cut short go. Pages that hold changes never saved to their album
// file are offered to the user, to be recovered into a new, unsaved
// album; on No, and when there is nothing unsaved, the old run's pages are
// removed, so that no later album can pick them up. Then the session of
// this run begins (Session.h).
//
// True when an album was recovered: it is then the open album, marked
// modified, with its current page loaded.
bool RecoverLeftoverPages();
