#pragma once
// Reading back what the engine writes as component streams (the archive's page records), by
// the encoding that platform/stream/componentwriter.h documents: each component with its class,
// name, properties (their values as text) and children; and archive files, page by page.

#include "platform/stream/componentwriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

struct StreamedComponent {
    std::string className;
    std::string name;
    // Values as text: numbers in decimal, "True"/"False", identifiers as they are, strings in
    // quotes, sets and lists in brackets, binary values as "binary <count>".
    std::vector<std::pair<std::string, std::string>> properties;
    std::vector<StreamedComponent> children;

    bool has(const std::string &property) const { return find(property) != nullptr; }
    std::string operator[](const std::string &property) const
    {
        const std::string *value = find(property);
        return value ? *value : "<absent>";
    }

private:
    const std::string *find(const std::string &property) const
    {
        for (const auto &[name, value] : properties)
            if (name == property)
                return &value;
        return nullptr;
    }
};

class StreamReader {
public:
    StreamReader(const std::string &bytes, size_t at) : bytes_(bytes), at_(at) {}

    // "TPF0" and one component; the position is left after it.
    StreamedComponent readRoot()
    {
        if (take(4) != "TPF0")
            throw std::runtime_error("no signature");
        return readComponent();
    }
    size_t position() const { return at_; }

private:
    StreamedComponent readComponent()
    {
        StreamedComponent c;
        c.className = name();
        c.name = name();
        while (peek() != vaNull) {
            const std::string property = name();
            c.properties.emplace_back(property, value());
        }
        ++at_;
        while (peek() != vaNull)
            c.children.push_back(readComponent());
        ++at_;
        return c;
    }

    std::string value()
    {
        const auto tag = TValueType(byte());
        switch (tag) {
        case vaInt8: return std::to_string(std::int8_t(byte()));
        case vaInt16: return std::to_string(number<std::int16_t>());
        case vaInt32: return std::to_string(number<std::int32_t>());
        case vaDouble: return std::to_string(number<double>());
        case vaIdent: return name();
        case vaFalse: return "False";
        case vaTrue: return "True";
        case vaUTF8String: return "'" + take(size_t(number<std::int32_t>())) + "'";
        case vaBinary: {
            const auto count = size_t(number<std::int32_t>());
            take(count);
            return "binary " + std::to_string(count);
        }
        case vaSet: {
            std::string elements;
            for (std::string element = name(); !element.empty(); element = name())
                elements += (elements.empty() ? "" : ",") + element;
            return "[" + elements + "]";
        }
        case vaList: {
            std::string items;
            while (peek() != vaNull)
                items += (items.empty() ? "" : ",") + value();
            ++at_;
            return "(" + items + ")";
        }
        default: throw std::runtime_error("unknown value tag " + std::to_string(int(tag)));
        }
    }

    template <typename T>
    T number()
    {
        T value;
        std::memcpy(&value, take(sizeof value).data(), sizeof value);
        return value;
    }
    std::string name() { return take(byte()); }
    unsigned char peek() const { return at_ < bytes_.size() ? static_cast<unsigned char>(bytes_[at_]) : 0xFF; }
    unsigned char byte() { return static_cast<unsigned char>(take(1)[0]); }
    std::string take(size_t count)
    {
        if (at_ + count > bytes_.size())
            throw std::runtime_error("the stream ends early");
        const std::string taken = bytes_.substr(at_, count);
        at_ += count;
        return taken;
    }

    const std::string &bytes_;
    size_t at_;
};

struct Archive {
    std::int32_t dataStart = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> directory;  // offset, page number
    std::vector<StreamedComponent> pages;
};

// Reads an archive file and checks that it holds together: the records follow one another from
// DataStart to the end of the file.
inline Archive readArchive(const std::string &bytes)
{
    Archive archive;
    EXPECT_GE(bytes.size(), 4u);
    std::memcpy(&archive.dataStart, bytes.data(), 4);
    const size_t count = size_t(archive.dataStart - 4) / 8;
    size_t next = size_t(archive.dataStart);
    for (size_t i = 0; i < count; ++i) {
        std::int32_t entry[2];
        std::memcpy(entry, bytes.data() + 4 + 8 * i, 8);
        archive.directory.emplace_back(entry[0], entry[1]);
        EXPECT_EQ(size_t(archive.dataStart) + size_t(entry[0]), next) << "record " << i;
        StreamReader reader(bytes, size_t(archive.dataStart) + size_t(entry[0]));
        archive.pages.push_back(reader.readRoot());
        next = reader.position();
    }
    EXPECT_EQ(next, bytes.size());
    return archive;
}

inline std::string fileBytes(const std::string &file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}
