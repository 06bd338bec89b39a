#pragma once

#include "DocumentFixture.h"
#include "support/ScriptedUserPort.h"

#include <random>
#include <string>
#include <sys/resource.h>
#include <vector>

// Every stored field of a record or an object as exact text, in file order:
// two of them are equal exactly when the page files could not tell them apart.
std::vector<std::string> StoredFields(const str_pagedesc& desc);
std::vector<std::string> StoredFields(const TAlbumObject& obj);

struct PageSnapshot {
    std::vector<std::string> desc;
    std::vector<std::vector<std::string>> objects;
    bool operator==(const PageSnapshot&) const = default;
};
PageSnapshot SnapshotCurrentPage();

// Random pages as the program would hold them: values in hundredths of a
// millimetre, shapes laid out, texts as line lists, every kind of object.
class RandomPages {
public:
    explicit RandomPages(unsigned seed) : rng(seed) {}

    str_pagedesc PageDesc();
    std::unique_ptr<TAlbumObject> Object();
    // Text of up to `length` characters from a Windows-1252 alphabet.
    std::string Text(int length);
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

    // Fills Album with `pages` pages of up to `maxObjects` objects, writes
    // every page to its files and leaves a random page current. Returns the
    // pages as written.
    std::vector<PageSnapshot> MakeAlbum(int pages, int maxObjects);

private:
    double Mm(double low, double high);
    str_text TextBlock();
    std::string Lines();

    std::mt19937 rng;
};

// Files may grow only to `bytes` while it lives; writes beyond fail as on a
// full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();

private:
    rlimit old{};
};

// The document fixture with a DATA folder and a scripted user port.
class AlbumTest : public DocumentTest {
protected:
    void SetUp() override;
    std::string DataFile(const std::string& name) const { return work.path() + "/DATA/" + name; }

    ScriptedUserPort port;
};
