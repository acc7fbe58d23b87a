#pragma once
// TComponentReader: reads components from the binary form of component streams that
// TComponentWriter writes (componentwriter.h documents the bytes).
//
// Each component is created through the class registry with the reader's owner as owner and the
// component it is written in as parent (SetParentComponent), named, and given its properties by
// name: published ones (sub-properties through the objects that hold them), then those it
// defines itself. References to other components are looked up by name once everything is read;
// an event takes the method of that name that the reader's owner publishes for it. An
// enumeration is read by the name of its value, or by its ordinal, as earlier writers stored some.
// Components stay loading while they are read; EndLoad (and so Loaded) runs on each, in the
// order they were created, after the last one.
//
// Streams come from outside, so nothing in them is trusted. A property that cannot be set (no
// such property, a value of the wrong kind, a value its setter refuses, a reference to nothing)
// is put to OnError: handled, it is skipped and reading goes on; otherwise reading stops with
// EReadError. A stream that is not well formed stops reading with EReadError. When reading stops,
// every component it created is freed.

#include "platform/core/filer.h"
#include "platform/core/rtti.h"
#include "platform/stream/componentwriter.h"

#include <any>
#include <cstdint>
#include <functional>
#include <vector>

class TComponent;
class TComponentWatchList;
class TStream;

class TComponentReader : public TReader {
public:
    // Reads from the stream's position.
    explicit TComponentReader(TStream *Stream);

    // A component read is about to take Name, which the handler may change.
    std::function<void(TComponentReader &Reader, TComponent *Component, String &Name)> OnSetName;
    // An event names a method that the reader's owner does not publish for it. The handler may
    // supply one (of the event's method type) in Address and clear Error (true on entry);
    // otherwise the event cannot be set.
    std::function<void(TComponentReader &Reader, const String &MethodName, std::any &Address, bool &Error)>
        OnFindMethod;
    // A property could not be set; Handled (false on entry) set true skips it.
    std::function<void(TComponentReader &Reader, const String &Message, bool &Handled)> OnError;

    // The owner of the components being read.
    TComponent *Owner() const { return owner_; }

    // Components, each after the signature, up to an end-of-list byte. Once all are read and
    // their references found, Proc gets each top-level component, before their loading ends.
    void ReadComponents(TComponent *AOwner, TComponent *AParent, const std::function<void(TComponent *)> &Proc);

    void DefineProperty(const String &Name, const TReaderProc &ReadData, const TWriterProc &WriteData,
                        bool HasData) override;
    void DefineBinaryProperty(const String &Name, const TStreamProc &ReadData, const TStreamProc &WriteData,
                              bool HasData) override;

    String ReadString() override;
    int ReadInteger() override;
    double ReadFloat() override;
    bool ReadBoolean() override;
    String ReadIdent() override;
    void ReadListBegin() override;
    void ReadListEnd() override;
    bool EndOfList() override;
    bool NextValueIsFloat() override;

private:
    struct Fixup {
        TObject *Instance;
        const TPropInfo *Info;
        String Name;
    };

    TComponent *readComponent(TComponent *parent, int depth);
    void readProperty(TPersistent *instance);
    void setProperty(TPersistent *instance, const String &path);
    void setValue(TPersistent *instance, const TPropInfo &info);
    void setMethod(TPersistent *instance, const TPropInfo &info);
    void readDefined(TPersistent *instance, const String &name);
    void resolveFixups();
    void propertyError(const String &message);
    void skipValue(int depth = 0);
    void expectSignature();

    TValueType readTag();
    TValueType peekTag();
    std::uint8_t readByte();
    std::int32_t readInt32();
    String readName();
    std::string readBytes(std::int64_t count);
    void readRaw(void *bytes, std::int64_t count);

    TStream *stream_;
    TComponent *owner_ = nullptr;
    TComponentWatchList *created_ = nullptr;  // in creation order, during one ReadComponents
    std::vector<Fixup> fixups_;
    // The defined property being looked for, and whether an object defined it.
    String defining_;
    bool defined_ = false;
};
