/*
 * Reads a binary stream into live components with their properties, children and references.
 * ReadComponents takes one signed component after another up to an end tag; readComponent creates
 * each, passes its properties to readProperty and calls itself for the children. References to
 * other components wait in fixups_ until everything is read. A property that fails is skipped and
 * reported through OnError, and an error left unhandled stops the reading and frees what was made.
 * The public Read methods also serve the readers that classes define for their own properties.
 */
#include "platform/stream/componentreader.h"

#include "platform/core/errors.h"
#include "platform/core/stream.h"
#include "platform/core/text.h"
#include "platform/core/watchlist.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Raised for a damaged stream, and valueError for a value that does not suit its property. Being
// noreturn, both can end a function that has a result without returning one.
[[noreturn]] void formatError() { throw EReadError("Invalid stream format"); }
[[noreturn]] void valueError() { throw EReadError("Invalid property value"); }

}  // namespace

TComponentReader::TComponentReader(TStream *Stream) : stream_(Stream) {}

// --- components -------------------------------------------------------------------------------

void TComponentReader::ReadComponents(TComponent *AOwner, TComponent *AParent,
                                      const std::function<void(TComponent *)> &Proc)
{
    owner_ = AOwner;
    fixups_.clear();
    // Followed so that one freed by another (a band its report replaces) is not freed twice when
    // reading stops.
    TComponentWatchList created;
    created_ = &created;
    std::vector<TComponent *> read;
    try {
        while (peekTag() != vaNull) {
            expectSignature();
            read.push_back(readComponent(AParent, 0));
        }
        readTag();
        // Comes after the last component, so a reference can name one that stands later in the
        // stream, and before EndLoad, so that references are set by then.
        resolveFixups();
    } catch (...) {
        // The list lives only in this call, so the pointer to it must not stay behind.
        created_ = nullptr;
        fixups_.clear();
        created.FreeAll();
        throw;
    }
    created_ = nullptr;
    // From here on the components are the caller's, whatever Proc does.
    const auto endLoading = [&] {
        // Goes through a copy because EndLoad may free components and so change the list; Alive
        // passes over those already gone.
        for (TComponent *component : std::vector<TComponent *>(created.Items()))
            if (created.Alive(component))
                component->EndLoad();
    };
    try {
        for (TComponent *component : read)
            if (Proc && created.Alive(component))
                Proc(component);
    } catch (...) {
        // Loading has to end for the components even when Proc throws; they are not freed here.
        endLoading();
        throw;
    }
    endLoading();
}

// Takes class name, name, properties, an end tag, children and another end tag, in that order.
// Children carry no signature. An end tag stands where the length byte of the next name would, so
// peekTag can tell the two apart.
TComponent *TComponentReader::readComponent(TComponent *parent, int depth)
{
    // Bounds the recursion, so a stream nested too deep gives an error and does not exhaust the
    // stack.
    if (depth > MaxStreamDepth)
        formatError();
    const String className = readName();
    String name = readName();
    TPersistent *instance = FindClass(className).Create(owner_);
    auto *component = dynamic_cast<TComponent *>(instance);
    if (!component) {
        delete instance;
        throw EReadError(Format("Class %s is no component", {className}));
    }
    // Added before anything else can fail, so that ReadComponents frees it on an error. An
    // instance that is no component never gets into the list and is deleted above.
    created_->Add(component);
    component->BeginLoad();
    // The handler runs before the name is set, and SetName takes what the variable holds
    // afterwards.
    if (OnSetName)
        OnSetName(*this, component, name);
    if (!name.IsEmpty())
        component->SetName(name);
    if (parent)
        component->SetParentComponent(parent);
    while (peekTag() != vaNull)
        readProperty(component);
    readTag();
    while (peekTag() != vaNull)
        readComponent(component, depth + 1);
    readTag();
    // Properties and children are read by now, but references to other components are still open;
    // EndLoad follows once those are set.
    component->EndRead();
    return component;
}

// --- properties -------------------------------------------------------------------------------

void TComponentReader::readProperty(TPersistent *instance)
{
    const String path = readName();
    const Int64 valueAt = stream_->Position();
    String failure;
    try {
        setProperty(instance, path);
        // A defined property's own reader must have taken exactly its value.
        const Int64 after = stream_->Position();
        // Walks over the value again by its tags alone and compares the ends. An 8-bit integer at
        // position 10 must end at 12; a reader that took only the tag stands at 11 and fails,
        // though it may already have changed the instance.
        stream_->SetPosition(valueAt);
        skipValue();
        if (stream_->Position() != after)
            valueError();
        return;
    } catch (const std::exception &error) {
        const auto *component = dynamic_cast<TComponent *>(instance);
        const String owner = component && !component->Name().IsEmpty() ? component->Name() + "." : String();
        failure = Format("Error reading %s%s: %s", {owner, path, String(error.what())});
    }
    // The stream goes on after the value, whatever was made of it.
    stream_->SetPosition(valueAt);
    // Outside the try block, so a value whose end cannot be found stops the reading without asking
    // OnError.
    skipValue();
    propertyError(failure);
}

void TComponentReader::propertyError(const String &message)
{
    bool handled = false;
    if (OnError)
        OnError(*this, message, handled);
    if (!handled)
        throw EReadError(message);
}

// Finds the object that holds the property (Font.Name: the font) and sets it.
void TComponentReader::setProperty(TPersistent *instance, const String &path)
{
    TPersistent *target = instance;
    String rest = path;
    // Each round takes one object off the path. For Font.Name the dot is at 5, the first 4
    // characters give Font and rest becomes Name. A null object on the way counts as a missing
    // property.
    for (int dot = Pos(".", rest); dot > 0; dot = Pos(".", rest)) {
        const TPropInfo *info = GetPropInfo(target, Copy(rest, 1, dot - 1));
        if (!info || info->Kind != TPropKind::Object || !(target = info->GetObject(target)))
            throw EReadError(Format("Property %s does not exist", {path}));
        rest = Copy(rest, dot + 1, rest.Length());
    }
    const TPropInfo *info = GetPropInfo(target, rest);
    // A name that is not published, or that is an object itself, may still be one the class
    // defines in code.
    if (info && info->Kind != TPropKind::Object)
        setValue(target, *info);
    else
        readDefined(target, rest);
}

void TComponentReader::setValue(TPersistent *instance, const TPropInfo &info)
{
    // References and events have setters of their own, SetComponent and SetMethod, so they are
    // dealt with before Set is tested.
    if (info.Kind == TPropKind::Component) {
        if (peekTag() == vaNil) {
            readTag();
            info.SetComponent(instance, nullptr);
        } else {
            // The name is read now to move the stream on; resolveFixups looks the component up.
            fixups_.push_back({instance, &info, ReadIdent()});
        }
        return;
    }
    if (info.Kind == TPropKind::Method) {
        setMethod(instance, info);
        return;
    }
    if (!info.Set)
        throw EReadError(Format("Property %s is read-only", {info.Name}));
    const auto ordinalOf = [&](const String &name) {
        for (size_t i = 0; i < info.Names.size(); ++i)
            if (SameText(info.Names[i], name))
                return int(i);
        valueError();
    };
    switch (info.Kind) {
    case TPropKind::String: info.Set(instance, ReadString()); return;
    case TPropKind::Integer: info.Set(instance, ReadInteger()); return;
    case TPropKind::Boolean: info.Set(instance, ReadBoolean()); return;
    case TPropKind::Float: info.Set(instance, ReadFloat()); return;
    case TPropKind::Enumeration: {
        // Earlier writers stored some enumerations as their ordinal.
        const TValueType tag = peekTag();
        if (tag != vaInt8 && tag != vaInt16 && tag != vaInt32) {
            info.Set(instance, ordinalOf(ReadIdent()));
            return;
        }
        const int ordinal = ReadInteger();
        // Three names allow the ordinals 0 to 2.
        if (ordinal < 0 || ordinal >= int(info.Names.size()))
            valueError();
        info.Set(instance, ordinal);
        return;
    }
    case TPropKind::Set: {
        if (readTag() != vaSet)
            valueError();
        std::uint32_t bits = 0;
        // An empty name ends the set. Elements with the ordinals 0 and 2 give 1 | 4 = 5.
        for (String element = readName(); !element.IsEmpty(); element = readName()) {
            const int ordinal = ordinalOf(element);
            // Shifting a 32-bit value by 32 or more is undefined, so bit 31 is the last one
            // allowed.
            if (ordinal >= 32)
                valueError();
            bits |= std::uint32_t(1) << ordinal;
        }
        info.Set(instance, int(bits));
        return;
    }
    case TPropKind::Object:
    case TPropKind::Component:
    case TPropKind::Method: return;  // taken above
    }
}

void TComponentReader::setMethod(TPersistent *instance, const TPropInfo &info)
{
    if (peekTag() == vaNil) {
        readTag();
        info.SetMethod(instance, std::any(), nullptr);
        return;
    }
    const String name = ReadIdent();
    // The owner may have several methods of this name; the first one that SetMethod accepts is
    // taken.
    if (owner_)
        for (const std::any &method : rtti::methods(owner_, name))
            if (info.SetMethod(instance, method, owner_))
                return;
    std::any address;
    // True from the start, so a handler must clear it and also supply an address.
    bool error = true;
    if (OnFindMethod)
        OnFindMethod(*this, name, address, error);
    if (error || !address.has_value() || !info.SetMethod(instance, address, owner_))
        throw EReadError(Format("Method %s not found", {name}));
}

void TComponentReader::readDefined(TPersistent *instance, const String &name)
{
    const String outer = defining_;
    defining_ = name;
    defined_ = false;
    // The instance names its properties through DefineProperty and DefineBinaryProperty. The one
    // that matches defining_ reads the value and sets defined_; if none does, the property is
    // unknown.
    defineProperties(instance);
    defining_ = outer;
    if (!defined_)
        throw EReadError(Format("Property %s does not exist", {name}));
}

void TComponentReader::DefineProperty(const String &Name, const TReaderProc &ReadData, const TWriterProc &, bool)
{
    // Once one has matched, later ones are passed over, so the value is not read twice. A property
    // without a reader counts as not defined.
    if (defined_ || !ReadData || !SameText(Name, defining_))
        return;
    defined_ = true;
    ReadData(*this);
}

void TComponentReader::DefineBinaryProperty(const String &Name, const TStreamProc &ReadData, const TStreamProc &, bool)
{
    if (defined_ || !ReadData || !SameText(Name, defining_))
        return;
    defined_ = true;
    if (readTag() != vaBinary)
        valueError();
    const std::string bytes = readBytes(readInt32());
    // The reader gets a copy of this value alone, so it cannot run on into the next property. The
    // stream already stands after the value, so bytes left unread here do not fail the check in
    // readProperty.
    TMemoryStream data;
    data.WriteBuffer(bytes.data(), Int64(bytes.size()));
    data.SetPosition(0);
    ReadData(data);
}

void TComponentReader::resolveFixups()
{
    const auto find = [this](const String &name) -> TComponent * {
        if (!owner_)
            return nullptr;
        // Split at the first dot: in Data.Query it is at 5, so Data is sought in the owner and
        // Query in Data. A name without a dot can also mean the owner itself.
        const int dot = Pos(".", name);
        if (dot == 0)
            return SameText(owner_->Name(), name) ? owner_ : owner_->FindComponent(name);
        TComponent *holder = owner_->FindComponent(Copy(name, 1, dot - 1));
        return holder ? holder->FindComponent(Copy(name, dot + 1, name.Length())) : nullptr;
    };
    // Moved into a local list, so fixups_ is empty while setters and error handlers run.
    for (const Fixup &fixup : std::vector<Fixup>(std::move(fixups_))) {
        String failure;
        try {
            TComponent *component = find(fixup.Name);
            if (!component)
                throw EReadError(Format("Invalid property value: %s", {fixup.Name}));
            fixup.Info->SetComponent(fixup.Instance, component);
            continue;
        } catch (const std::exception &error) {
            failure = Format("Error reading %s: %s", {fixup.Info->Name, String(error.what())});
        }
        propertyError(failure);
    }
}

// --- values -----------------------------------------------------------------------------------

String TComponentReader::ReadString()
{
    if (readTag() != vaUTF8String)
        valueError();
    return String(readBytes(readInt32()));
}

int TComponentReader::ReadInteger()
{
    switch (readTag()) {
    // Taken as signed: the byte 255 gives -1.
    case vaInt8: return std::int8_t(readByte());
    case vaInt16: {
        std::int16_t value;
        readRaw(&value, 2);
        return value;
    }
    case vaInt32: return readInt32();
    default: valueError();
    }
}

double TComponentReader::ReadFloat()
{
    // A float property may be stored as an integer, so the integer tags are accepted too.
    if (peekTag() != vaDouble)
        return ReadInteger();
    readTag();
    double value;
    readRaw(&value, 8);
    // Eight bytes can also hold infinity or NaN, which are refused here.
    if (!std::isfinite(value))
        valueError();
    return value;
}

bool TComponentReader::ReadBoolean()
{
    const TValueType tag = readTag();
    if (tag != vaTrue && tag != vaFalse)
        valueError();
    return tag == vaTrue;
}

String TComponentReader::ReadIdent()
{
    // True and False have tags of their own in place of an identifier, and are handed back as
    // names.
    const TValueType tag = readTag();
    if (tag == vaTrue || tag == vaFalse)
        return tag == vaTrue ? "True" : "False";
    if (tag != vaIdent)
        valueError();
    return readName();
}

// A list is read with ReadListBegin, then values until EndOfList, then ReadListEnd, which takes
// the end tag that EndOfList only looks at.
void TComponentReader::ReadListBegin()
{
    if (readTag() != vaList)
        valueError();
}

void TComponentReader::ReadListEnd()
{
    if (readTag() != vaNull)
        valueError();
}

bool TComponentReader::EndOfList() { return peekTag() == vaNull; }

bool TComponentReader::NextValueIsFloat() { return peekTag() == vaDouble; }

// Must take exactly the bytes the Read methods take for the same tag, as readProperty compares the
// two. Only lists add to the depth.
void TComponentReader::skipValue(int depth)
{
    if (depth > MaxStreamDepth)
        formatError();
    switch (readTag()) {
    case vaNull:
    case vaFalse:
    case vaTrue:
    case vaNil: return;
    case vaInt8: readByte(); return;
    case vaInt16: readBytes(2); return;
    case vaInt32: readBytes(4); return;
    case vaDouble: readBytes(8); return;
    case vaIdent: readName(); return;
    case vaBinary:
    case vaUTF8String: readBytes(readInt32()); return;
    case vaSet:
        while (!readName().IsEmpty()) {}
        return;
    case vaList:
        while (peekTag() != vaNull)
            skipValue(depth + 1);
        readTag();
        return;
    }
    // An unknown tag does not tell how long its value is, so nothing after it could be found.
    formatError();
}

// --- bytes ------------------------------------------------------------------------------------

void TComponentReader::expectSignature()
{
    char signature[4];
    readRaw(signature, 4);
    if (std::memcmp(signature, FilerSignature, 4) != 0)
        formatError();
}

TValueType TComponentReader::readTag() { return TValueType(readByte()); }

// Needs a stream that can seek back; at the stream's end it throws, as readTag does.
TValueType TComponentReader::peekTag()
{
    const TValueType tag = readTag();
    stream_->Seek(-1, soFromCurrent);
    return tag;
}

std::uint8_t TComponentReader::readByte()
{
    std::uint8_t byte;
    readRaw(&byte, 1);
    return byte;
}

// The bytes are copied as they lie, so the stream must have the machine's byte order: 05 00 00 00
// is 5 on a little-endian one.
std::int32_t TComponentReader::readInt32()
{
    std::int32_t value;
    readRaw(&value, 4);
    return value;
}

// The length is one byte, so a name has at most 255 bytes; length 0 gives the empty name that ends
// a set.
String TComponentReader::readName() { return String(readBytes(readByte())); }

// With 10 bytes left, a count of 10 is read and one of 11 refused.
std::string TComponentReader::readBytes(std::int64_t count)
{
    // A count beyond the stream's end is a damaged stream, not a reason to allocate.
    if (count < 0 || count > stream_->Size() - stream_->Position())
        formatError();
    std::string bytes(size_t(count), '\0');
    readRaw(bytes.data(), count);
    return bytes;
}

// Bytes leave the stream only through here. A short read throws, so no caller goes on with a
// half-filled value.
void TComponentReader::readRaw(void *bytes, std::int64_t count)
{
    if (stream_->Read(bytes, count) != count)
        formatError();
}
