/*
 * Turns a component tree into tagged bytes, recursing in writeComponent through class, name,
 * properties and children. writeProperties handles one object: published values pass the filter in
 * writeProperty and go on to writeValue or writeReference, then the properties the object defines
 * itself come in through DefineProperty and DefineBinaryProperty. Two fields carry context into
 * these calls: root_ decides how a reference is named, and prefix_ holds the path of a nested
 * object, so each must be set before what depends on it is written. Bytes go to the stream as they
 * are produced, so an exception leaves the earlier ones there.
 */
#include "platform/stream/componentwriter.h"

#include "platform/core/errors.h"
#include "platform/core/stream.h"
#include "platform/core/text.h"

#include <limits>
#include <string>

TComponentWriter::TComponentWriter(TStream *Stream) : stream_(Stream) {}

void TComponentWriter::WriteRootComponent(TComponent *Root) { WriteDescendent(Root, nullptr); }

void TComponentWriter::WriteDescendent(TComponent *Root, TComponent *Ancestor)
{
    writeBytes(FilerSignature, 4);
    writeComponent(Root, Root, Ancestor);
}

void TComponentWriter::WriteComponent(TComponent *Component, TComponent *Root)
{
    writeComponent(Component, Root ? Root : Component, nullptr);
}

void TComponentWriter::writeComponent(TComponent *component, TComponent *root, TComponent *ancestor)
{
    // referenceName compares owners with root_, so it must be set before the first property is
    // written.
    root_ = root;
    writeName(component->ClassName());
    writeName(component->Name());
    writeProperties(component, ancestor, String());
    writeTag(vaNull);
    // Children get no ancestor, even below a descendent: they are compared with property defaults
    // alone.
    component->GetChildren([&](TComponent *child) { writeComponent(child, root, nullptr); }, root);
    writeTag(vaNull);
}

void TComponentWriter::writeProperties(TPersistent *instance, TPersistent *ancestor, const String &prefix)
{
    for (const TPropInfo *info : GetPropList(instance))
        writeProperty(instance, ancestor, *info, prefix);
    // Defined properties see the ancestor of the object that defines them.
    const String outerPrefix = prefix_;
    TPersistent *outerAncestor = Ancestor();
    // The callbacks pass a bare name, so the path reaches them through prefix_. The old value is
    // put back because these calls nest, one level for each object held.
    prefix_ = prefix;
    setAncestor(ancestor);
    defineProperties(instance);
    prefix_ = outerPrefix;
    setAncestor(outerAncestor);
}

void TComponentWriter::writeProperty(TPersistent *instance, TPersistent *ancestor, const TPropInfo &info,
                                     const String &prefix)
{
    if (!info.Stored)
        return;
    if (info.Kind == TPropKind::Object) {
        // An object inside is compared with the same object inside the ancestor, sub-property by
        // sub-property. "Name" under the prefix "Font." comes out as "Font.Name"; a null object
        // writes nothing.
        if (TPersistent *object = info.GetObject(instance))
            writeProperties(object, ancestor ? info.GetObject(ancestor) : nullptr, prefix + info.Name + ".");
        return;
    }
    if (info.Kind == TPropKind::Component) {
        writeReference(instance, ancestor, info, prefix);
        return;
    }
    const Variant value = info.Get(instance);
    // With an ancestor, the default and the empty string lose their special role. A value reset to
    // its default where the ancestor differs must be written, or reading over the ancestor would
    // keep the ancestor's value.
    if (ancestor) {
        if (value == info.Get(ancestor))
            return;
    } else if ((info.Default && value == *info.Default) ||
               (info.Kind == TPropKind::String && VarToStr(value).IsEmpty())) {
        return;
    }
    writeName(prefix + info.Name);
    writeValue(info, value);
}

void TComponentWriter::writeValue(const TPropInfo &info, const Variant &value)
{
    switch (info.Kind) {
    case TPropKind::String: WriteString(VarToStr(value)); return;
    case TPropKind::Integer: WriteInteger(value.AsInteger()); return;
    case TPropKind::Boolean: writeTag(value.AsBoolean() ? vaTrue : vaFalse); return;
    case TPropKind::Float: {
        writeTag(vaDouble);
        const double number = value.AsFloat();
        writeBytes(&number, 8);
        return;
    }
    case TPropKind::Enumeration: {
        const int ordinal = value.AsInteger();
        if (ordinal < 0 || ordinal >= int(info.Names.size()))
            throw EWriteError(Format("Property %s has no value %d", {info.Name, ordinal}));
        writeTag(vaIdent);
        writeName(info.Names[size_t(ordinal)]);
        return;
    }
    case TPropKind::Set: {
        writeTag(vaSet);
        // Bit n stands for the n-th name, so 5 (binary 101) writes the first and third names. The
        // empty name after them is a single 0 byte that ends the set.
        const auto bits = std::uint32_t(value.AsInteger());
        for (size_t element = 0; element < info.Names.size(); ++element)
            if (bits & (std::uint32_t(1) << element))
                writeName(info.Names[element]);
        writeName(String());
        return;
    }
    case TPropKind::Object: return;     // written as its sub-properties
    case TPropKind::Component: return;  // written by name
    case TPropKind::Method: return;     // never stored
    }
}

String TComponentWriter::referenceName(TComponent *component) const
{
    if (!component || component->Name().IsEmpty())
        return String();
    // Plain names serve for the root, what it owns and components without an owner. Others need
    // the owner's name in front; if that owner has none, the result is empty, as for no reference.
    if (component == root_ || component->Owner() == root_ || !component->Owner())
        return component->Name();
    return component->Owner()->Name().IsEmpty() ? String() : component->Owner()->Name() + "." + component->Name();
}

void TComponentWriter::writeReference(TPersistent *instance, TPersistent *ancestor, const TPropInfo &info,
                                      const String &prefix)
{
    const String name = referenceName(dynamic_cast<TComponent *>(info.GetObject(instance)));
    // References are compared by name, not by pointer, since the ancestor refers to its own
    // components. Nil is written just where the ancestor has a name and this instance gives none.
    if (ancestor ? name == referenceName(dynamic_cast<TComponent *>(info.GetObject(ancestor))) : name.IsEmpty())
        return;
    writeName(prefix + info.Name);
    if (name.IsEmpty()) {
        writeTag(vaNil);
    } else {
        writeTag(vaIdent);
        writeName(name);
    }
}

void TComponentWriter::DefineProperty(const String &Name, const TReaderProc &, const TWriterProc &WriteData,
                                      bool HasData)
{
    if (!HasData)
        return;
    writeName(prefix_ + Name);
    // The format wants one value after a name, so WriteData has to write exactly one, with several
    // items wrapped in WriteListBegin and WriteListEnd.
    WriteData(*this);
}

void TComponentWriter::DefineBinaryProperty(const String &Name, const TStreamProc &, const TStreamProc &WriteData,
                                            bool HasData)
{
    if (!HasData)
        return;
    // The byte count goes before the data, so the data is collected in memory first to learn its
    // size.
    TMemoryStream data;
    WriteData(data);
    writeName(prefix_ + Name);
    writeTag(vaBinary);
    writeInt32(std::int32_t(data.Size()));
    writeBytes(data.Memory(), data.Size());
}

void TComponentWriter::WriteInteger(int Value)
{
    // 127 takes one byte after the tag, 128 takes two and 40000 takes four. Negative values keep
    // their two's complement bits, so -1 is the byte FF.
    if (Value >= std::numeric_limits<std::int8_t>::min() && Value <= std::numeric_limits<std::int8_t>::max()) {
        writeTag(vaInt8);
        const auto byte = std::uint8_t(Value);
        writeBytes(&byte, 1);
    } else if (Value >= std::numeric_limits<std::int16_t>::min() && Value <= std::numeric_limits<std::int16_t>::max()) {
        writeTag(vaInt16);
        const auto number = std::int16_t(Value);
        writeBytes(&number, 2);
    } else {
        writeTag(vaInt32);
        writeInt32(Value);
    }
}

void TComponentWriter::WriteString(const String &Value)
{
    const std::string utf8 = Value.toUtf8();
    writeTag(vaUTF8String);
    writeInt32(std::int32_t(utf8.size()));
    writeBytes(utf8.data(), std::int64_t(utf8.size()));
}

void TComponentWriter::WriteListBegin() { writeTag(vaList); }

void TComponentWriter::WriteListEnd() { writeTag(vaNull); }

void TComponentWriter::writeName(const String &name)
{
    const std::string utf8 = name.toUtf8();
    // The length has one byte, and the limit counts UTF-8 bytes of the whole path, prefix
    // included.
    if (utf8.size() > 255)
        throw EWriteError(Format("Name too long to stream: %s", {name}));
    const auto length = std::uint8_t(utf8.size());
    writeBytes(&length, 1);
    writeBytes(utf8.data(), std::int64_t(utf8.size()));
}

// TValueType is based on uint8_t, so the tag itself is the one byte to write.
void TComponentWriter::writeTag(TValueType tag) { writeBytes(&tag, 1); }

void TComponentWriter::writeInt32(std::int32_t value) { writeBytes(&value, 4); }

void TComponentWriter::writeBytes(const void *bytes, std::int64_t count) { stream_->WriteBuffer(bytes, count); }
