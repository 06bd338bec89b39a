#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

// Streams indented JSON, so that an album of any size is written without
// being held in memory. Strings must be UTF-8.
class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : out(out) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    // The key of the next value inside an object.
    void Key(std::string_view key);

    void String(std::string_view s);
    void Number(double value);
    void Integer(std::int64_t value);
    void Bool(bool value);

    template <typename T> void Field(std::string_view key, const T& value) {
        Key(key);
        Value(value);
    }

private:
    void Value(std::string_view s) { String(s); }
    void Value(const char* s) { String(s); }
    void Value(double v) { Number(v); }
    void Value(int v) { Integer(v); }
    void Value(std::int64_t v) { Integer(v); }
    void Value(bool v) { Bool(v); }

    void BeforeValue();
    void Quoted(std::string_view s);
    void Open(char bracket);
    void Close(char bracket);
    void NewLine();

    std::ostream& out;
    std::vector<bool> empty; // per open level: nothing written in it yet
    bool afterKey = false;
};
