#pragma once
// TComponentWriter: writes components in the binary form of component streams: a component's
// class and name, its published properties in declaration order, then the properties it
// defines itself, then its children (GetChildren), each a component in the same form.
//
// Left out: properties that are not stored, values equal to the property's default, empty
// strings, and, when writing against an ancestor, values equal to the ancestor's. A property
// holding an object is written as its sub-properties, named after it ("Font.Name"); its
// defined properties too ("TabStopPositions.Strings").
//
// The bytes (numbers little-endian):
//
//   stream     = "TPF0" component
//   component  = name(class) name(component; empty for none) property* 0 component* 0
//   property   = name value
//   name       = a length byte, then that many bytes of UTF-8
//   value      = a tag byte, then:
//      1  list     value* 0
//      2  int8     1 byte     } a whole number, in the fewest bytes that hold it
//      3  int16    2 bytes    }
//      4  int32    4 bytes    }
//      5  double   8 bytes, IEEE 754
//      7  ident    name (an enumeration value: taCenter)
//      8  false
//      9  true
//     10  binary   Int32 count, then that many bytes
//     11  set      name* 0 (the names of the elements, then an empty name)
//     13  nil      no component
//     20  string   Int32 count, then that many bytes of UTF-8
//
// A reference to a component is its name (ident), "Owner.Name" for one owned by another than the
// root. A 0 byte ends each list: of a component's properties, of its children, of a list's values.

#include "platform/core/filer.h"
#include "platform/core/rtti.h"

#include <cstdint>

class TComponent;
class TStream;

enum TValueType : std::uint8_t {
    vaNull = 0,  // the end of a list
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaDouble = 5,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaNil = 13,
    vaUTF8String = 20,
};

// The four bytes every binary component stream starts with.
inline constexpr char FilerSignature[] = "TPF0";
// Deeper nesting than any layout has is taken for a damaged stream by the readers of both forms.
inline constexpr int MaxStreamDepth = 64;

class TComponentWriter : public TWriter {
public:
    // Writes at the stream's position.
    explicit TComponentWriter(TStream *Stream);

    // The signature, then the component.
    void WriteRootComponent(TComponent *Root);
    // The signature, then the component with only what differs from Ancestor (an object of its
    // class) written.
    void WriteDescendent(TComponent *Root, TComponent *Ancestor);
    // The component and its children, without the signature, as a component of Root: its
    // references name Root's components plainly (the component itself is the root by default).
    void WriteComponent(TComponent *Component, TComponent *Root = nullptr);

    void DefineProperty(const String &Name, const TReaderProc &ReadData, const TWriterProc &WriteData,
                        bool HasData) override;
    void DefineBinaryProperty(const String &Name, const TStreamProc &ReadData, const TStreamProc &WriteData,
                              bool HasData) override;

    void WriteInteger(int Value) override;
    void WriteString(const String &Value) override;
    void WriteListBegin() override;
    void WriteListEnd() override;

private:
    void writeComponent(TComponent *component, TComponent *root, TComponent *ancestor);
    void writeProperties(TPersistent *instance, TPersistent *ancestor, const String &prefix);
    void writeProperty(TPersistent *instance, TPersistent *ancestor, const TPropInfo &info, const String &prefix);
    void writeValue(const TPropInfo &info, const Variant &value);
    void writeReference(TPersistent *instance, TPersistent *ancestor, const TPropInfo &info, const String &prefix);
    String referenceName(TComponent *component) const;
    void writeName(const String &name);
    void writeTag(TValueType tag);
    void writeInt32(std::int32_t value);
    void writeBytes(const void *bytes, std::int64_t count);

    TStream *stream_;
    TComponent *root_ = nullptr;  // of the component being written
    String prefix_;               // of the defined properties being written
};
