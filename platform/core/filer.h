#pragma once
// What a class sees of the component streams when it keeps values there that are not published
// properties (its DefineProperties): properties of its own naming, whose values its own code
// writes and reads one by one, or as a block of bytes. The binary form's writer and reader
// (platform/stream) are filers.

#include "platform/core/ansistring.h"
#include "platform/core/object.h"

#include <functional>

class TReader;
class TStream;
class TWriter;

using TReaderProc = std::function<void(TReader &Reader)>;
using TWriterProc = std::function<void(TWriter &Writer)>;
using TStreamProc = std::function<void(TStream &Stream)>;

class TFiler {
public:
    virtual ~TFiler() = default;

    // The object that the one being written is compared with (its ancestor's), so that only
    // what differs is written; none when everything is.
    TPersistent *Ancestor() const { return ancestor_; }

    // A property kept as values. Written only when HasData; ReadData may be empty where no
    // reader takes the property yet.
    virtual void DefineProperty(const String &Name, const TReaderProc &ReadData, const TWriterProc &WriteData,
                                bool HasData) = 0;
    // A property kept as bytes: WriteData writes them, ReadData gets a stream holding just them.
    virtual void DefineBinaryProperty(const String &Name, const TStreamProc &ReadData, const TStreamProc &WriteData,
                                      bool HasData) = 0;

protected:
    void setAncestor(TPersistent *Ancestor) { ancestor_ = Ancestor; }
    // Has the object define its properties on this filer.
    void defineProperties(TPersistent *Instance) { Instance->DefineProperties(this); }

private:
    TPersistent *ancestor_ = nullptr;
};

// The values a defined property writes.
class TWriter : public TFiler {
public:
    virtual void WriteInteger(int Value) = 0;
    virtual void WriteString(const String &Value) = 0;
    // A list of values.
    virtual void WriteListBegin() = 0;
    virtual void WriteListEnd() = 0;
};

// The values a defined property reads. A value of another kind than asked for raises EReadError.
class TReader : public TFiler {
public:
    virtual String ReadString() = 0;
    virtual int ReadInteger() = 0;
    // A whole number is taken too.
    virtual double ReadFloat() = 0;
    virtual bool ReadBoolean() = 0;
    virtual String ReadIdent() = 0;
    virtual void ReadListBegin() = 0;
    virtual void ReadListEnd() = 0;
    virtual bool EndOfList() = 0;
    // The next value is a floating-point number (which old layouts wrote for measures).
    virtual bool NextValueIsFloat() = 0;
};
