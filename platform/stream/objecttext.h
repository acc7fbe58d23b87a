#pragma once
// The text form of component streams, which people can read and edit, converted both ways from
// the binary form (componentwriter.h): one component, its signature included.
//
//   object Report1: TRepReport
//     Columns = 2
//     ColumnWidth = 93.5
//     Font.Name = 'Arial'
//     Font.Style = [fsBold, fsItalic]
//     Caption = 'It''s'#13#10#352'ef'
//     Visible = False
//     Lines.Strings = (
//       'one'
//       'two')
//     Picture.Data = {
//       89504E47}
//     object Band1: TRepDetailBand
//     end
//   end
//
// Numbers are written with "." as the decimal separator whatever the locale; a number with a
// point or an exponent is a floating-point value, the others whole numbers. Strings are written
// as runs of printable ASCII in quotes and every other character as #n (its code point), so the
// text is plain ASCII; read, characters in quotes are taken as UTF-8. A component without a name
// reads "object : TClass".

class TStream;

// Converts the component at Input's position; EReadError when it is not well formed.
void ObjectBinaryToText(TStream *Input, TStream *Output);
// Converts the text at Input's position; EReadError, naming the line, when it is not well formed.
void ObjectTextToBinary(TStream *Input, TStream *Output);
