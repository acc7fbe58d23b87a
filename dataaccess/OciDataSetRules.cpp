// The data set's client-side rules: record and field constraints checked before a post and
// while a field is validated, and field default values filled in on a new record, all
// compiled once at open by the expression engine and freed at close.

#include "dataaccess/OciDataSet.h"

#include "dataaccess/OciErrors.h"
#include "dataaccess/OciExprParser.h"
#include "dataaccess/OciMessages.h"
#include "dataaccess/OciSequence.h"
#include "platform/db/fields.h"

namespace {

// Keys of the compiled expressions; character 255 cannot occur in a field name.
const String Mark(1, char16_t(0xFF));
// For example, recordKey(2, true) gives the mark followed by "CI2". Record keys begin with the
// mark and field keys begin with the field name, so the two kinds can share FCompiled without
// clashing.
String recordKey(int n, bool imported) { return Mark + (imported ? "CI" : "CC") + IntToStr(n); }
String fieldKey(TField *field, bool imported) { return field->FieldName() + Mark + (imported ? "CI" : "CC"); }
String defaultKey(TField *field) { return field->FieldName() + Mark + "D"; }

// Constraints and defaults differ only in pfDefaultValue, which marks an expression as one that
// supplies a field's value rather than a condition to test.
constexpr TOCIParserFlags ConstraintFlags = pfArithmetic | pfWordMode;
constexpr TOCIParserFlags DefaultFlags = pfArithmetic | pfDefaultValue | pfWordMode;

}  // namespace

// Fills FCompiled and the three FHas flags that let the checks return early. The expressions are a
// snapshot: constraint text set later has no entry in the map until this runs again, and
// checkConstraint raises SNOE112 if it looks for one.
void TOCIDataSet::CompileExpressions()
{
    // Starting from an empty map keeps entries of an earlier run from surviving, and the flags
    // below are only ever switched on, so they have to be cleared here.
    freeExpressions();
    const auto compile = [&](const String &key, const String &text, const String &fieldName, TOCIParserFlags flags,
                             const char *failure) {
        // Empty text leaves no entry and returns false, so it switches on no flag.
        // CheckConstraints and ApplyDefaults skip empty texts in the same way and so never look
        // for the missing key.
        if (text.IsEmpty())
            return false;
        try {
            FCompiled[key] = TOCIExpressionParser().Parse(this, text, fieldName, flags, {foNoPartialCompare});
        } catch (const EDatabaseError &e) {
            // The parser's message is wrapped in one that tells which kind of rule failed to
            // compile. The raise leaves the lambda, so true is returned only for a stored
            // expression.
            RaiseDBErrorFmt(failure, {e.Message}, this);
        }
        return true;
    };
    for (int n = 0; n < Constraints().Count(); ++n) {
        const TCheckConstraint &constraint = Constraints()[n];
        // The compound assignment evaluates its right side even when the flag is already true; a
        // short-circuit "flag || compile(...)" would leave later constraints uncompiled.
        FHasRecordConstraints |=
            compile(recordKey(n, false), constraint.CustomConstraint, String(), ConstraintFlags, SNOE113);
        FHasRecordConstraints |=
            compile(recordKey(n, true), constraint.ImportedConstraint, String(), ConstraintFlags, SNOE113);
    }
    for (int i = 0; i < FieldCount(); ++i) {
        TField *field = Fields(i);
        // Both results are taken into variables first, so the || below cannot skip compiling the
        // imported constraint when there is a custom one.
        const bool custom =
            compile(fieldKey(field, false), field->CustomConstraint(), field->FieldName(), ConstraintFlags, SNOE114);
        const bool imported =
            compile(fieldKey(field, true), field->ImportedConstraint(), field->FieldName(), ConstraintFlags, SNOE114);
        FHasDefaults |=
            compile(defaultKey(field), field->DefaultExpression(), field->FieldName(), DefaultFlags, SNOE115);
        FHasFieldConstraints |= custom || imported;
    }
}

void TOCIDataSet::freeExpressions()
{
    FCompiled.clear();
    FHasRecordConstraints = FHasFieldConstraints = FHasDefaults = false;
}

// Without compiled field constraints the field validates directly. Otherwise OnValidate is swapped
// for the length of the call, and a failed constraint raises before the field's own handler runs.
void TOCIDataSet::validateField(TField *field, const void *buffer)
{
    if (!FHasFieldConstraints) {
        field->Validate(buffer);
        return;
    }
    // For this one validation the data set checks the field's constraints first, then runs
    // whatever handler the field has now; the field keeps that handler, never a wrapper.
    const TFieldNotifyEvent own = field->OnValidate;
    // The lambda holds a reference to the local variable own, so it must not outlive this call;
    // both ways out below put the original handler back.
    field->OnValidate = [this, &own](TField *sender) {
        CheckConstraints(sender);
        if (own)
            own(sender);
    };
    try {
        field->Validate(buffer);
    } catch (...) {
        field->OnValidate = own;
        throw;
    }
    field->OnValidate = own;
}

// Looks up one compiled constraint and raises when it evaluates to false. The message is the
// format and errorText its argument, which is how the constraint's own error text reaches the
// user.
void TOCIDataSet::checkConstraint(const String &key, const String &message, const String &errorText)
{
    const auto compiled = FCompiled.find(key);
    if (compiled == FCompiled.end())
        RaiseDBError(SNOE112, this);
    if (!compiled->second->Evaluate().AsBoolean())
        RaiseDBErrorFmt(message, {errorText}, this);
}

// With a field, checks only that field's constraints; with null, checks the whole record, first
// the record constraints and then field by field. The first failure raises, so later constraints
// are not evaluated.
void TOCIDataSet::CheckConstraints(TField *field)
{
    if (ConstraintsDisabled)
        return;
    const auto checkField = [&](TField *f) {
        // The custom constraint is tested before the imported one, and both report the field's
        // single ConstraintErrorMessage.
        if (!f->CustomConstraint().IsEmpty())
            checkConstraint(fieldKey(f, false), SNOE117, f->ConstraintErrorMessage());
        if (!f->ImportedConstraint().IsEmpty())
            checkConstraint(fieldKey(f, true), SNOE117, f->ConstraintErrorMessage());
    };
    if (field) {
        if (FHasFieldConstraints)
            checkField(field);
        return;
    }
    if (FHasRecordConstraints)
        for (int n = 0; n < Constraints().Count(); ++n) {
            const TCheckConstraint &constraint = Constraints()[n];
            if (!constraint.CustomConstraint.IsEmpty())
                checkConstraint(recordKey(n, false), SNOE116, constraint.ErrorMessage);
            if (!constraint.ImportedConstraint.IsEmpty())
                checkConstraint(recordKey(n, true), SNOE116, constraint.ErrorMessage);
        }
    if (FHasFieldConstraints)
        for (int i = 0; i < FieldCount(); ++i)
            checkField(Fields(i));
}

// Evaluates the default expressions of the fields whose kind is in the given set; fields of other
// kinds or without an expression are passed over.
void TOCIDataSet::ApplyDefaults(TFieldKinds kinds)
{
    if (!FHasDefaults)
        return;
    for (int i = 0; i < FieldCount(); ++i) {
        TField *field = Fields(i);
        if (!kinds.Contains(field->FieldKind()) || field->DefaultExpression().IsEmpty())
            continue;
        const auto compiled = FCompiled.find(defaultKey(field));
        // This raise stands outside the try block, so a missing compiled expression is reported as
        // SNOE112 and not wrapped in SNOE118.
        if (compiled == FCompiled.end())
            RaiseDBError(SNOE112, this);
        try {
            // The returned value is not used here, so filling the field is left to the evaluation
            // of an expression compiled with the field's name and pfDefaultValue.
            compiled->second->Evaluate();
        } catch (const Exception &e) {
            RaiseDBErrorFmt(SNOE118, {e.Message}, this);
        }
    }
}

void TOCIDataSet::DoBeforePost()
{
    // The inherited step runs first, so the constraints also see values that a BeforePost handler
    // has just changed. A failed constraint raises out of this method.
    TDataSet::DoBeforePost();
    CheckConstraints(nullptr);
}

void TOCIDataSet::DoOnNewRecord()
{
    // Defaults go in before the inherited step, so an OnNewRecord handler finds them in place and
    // can replace them.
    ApplyDefaults({fkData});
    TDataSet::DoOnNewRecord();
}

void TOCIDataSet::DoOnCalcFields()
{
    // Calculated fields get their defaults here rather than on a new record, again ahead of the
    // user's handler, whose values therefore win.
    ApplyDefaults({fkCalculated});
    TDataSet::DoOnCalcFields();
}

void TOCIDataSet::DoAfterPost()
{
    // The sequences are invalidated and the list emptied before the inherited step, so an
    // AfterPost handler that asks for a sequence starts a new list for the next post.
    for (IOCIExprSequence *sequence : FRefetchSequences)
        sequence->Invalidate();
    FRefetchSequences.clear();
    TDataSet::DoAfterPost();
}

// Returns the database's sequence object and, on request, notes it for DoAfterPost to invalidate.
// The list keeps plain pointers and frees nothing; a sequence requested twice is listed twice.
IOCIExprSequence *TOCIDataSet::GetSequence(const String &sequenceName, bool refetchAfterPost)
{
    CheckActive();
    TOCISequence *sequence = FDatabase->GetSequence(sequenceName);
    if (refetchAfterPost)
        FRefetchSequences.push_back(sequence);
    return sequence;
}
