#pragma once
// Walks the fields of a page record in the cache: writes them into the record's bytes, or reads
// them back, in one list of calls, so that saving and restoring cannot disagree on the layout.

#include <cstdint>
#include <cstring>

class TRepRecordWalk {
public:
    TRepRecordWalk(unsigned char *Bytes, bool Write) : bytes_(Bytes), write_(Write) {}

    // One byte.
    void Flag(bool &Value)
    {
        if (write_)
            bytes_[at_] = Value;
        else
            Value = bytes_[at_];
        ++at_;
    }
    // Bytes left as they are, so that the integers that follow stand on their natural boundary.
    void Skip(int Count) { at_ += Count; }
    // Four bytes, little-endian as the machine keeps them.
    void Integer(int &Value)
    {
        std::int32_t value = Value;
        if (write_)
            std::memcpy(bytes_ + at_, &value, 4);
        else
            std::memcpy(&value, bytes_ + at_, 4);
        Value = value;
        at_ += 4;
    }
    // Eight bytes, a floating-point number as the machine keeps it.
    void Double(double &Value)
    {
        if (write_)
            std::memcpy(bytes_ + at_, &Value, 8);
        else
            std::memcpy(&Value, bytes_ + at_, 8);
        at_ += 8;
    }

private:
    unsigned char *bytes_;
    bool write_;
    int at_ = 0;
};
