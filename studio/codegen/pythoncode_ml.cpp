/*
 * Renders the machine-learning and image blocks as Python statement calls. Blocks that need no
 * rewriting of their arguments are rows of function name and argument count. The others go from
 * their rule to a public gen method and from there to a prebuilt call in MachineLearningCalls,
 * whose argument mappers quote texts, turn menu items into values or reorder arguments.
 * languageRules() calls addMachineLearningRules while it builds its table, and the generator is
 * supplied only when a rule runs.
 */
#include "pythoncode.h"

#include "blockcatalog.h"
#include "ruletable.h"

// The machine-learning and image blocks, which only the Python generator renders.
// Every one is a statement call, even where the block sits in another block's slot.

namespace {

using namespace code_gen;

// A quoted text; a block in the slot stays a block.
ArgMap quoted(int p_index)
{
    // The mapper runs long after this function has returned, so the index is captured by value.
    return [p_index](CodeGen &, const CodeArgs &p_args) {
        const CodeValue value = p_args.at(p_index);
        // Without quotes, a text such as hello would be read by Python as a variable name. A block
        // is returned as it is, since quoting would turn its code into plain text.
        return value.isArray() ? value : CodeValue(CodeGen::quoteText(value.toString()));
    };
}

ArgMap pathQuoted(int p_index)
{
    // Works as quoted() does, except that a literal goes through quotePath.
    return [p_index](CodeGen &, const CodeArgs &p_args) {
        const CodeValue value = p_args.at(p_index);
        return value.isArray() ? value : CodeValue(CodeGen::quotePath(value.toString()));
    };
}

// 1 when the item is the first of the "yes_no" menu, else 0.
ArgMap yes(int p_index)
{
    return [p_index](CodeGen &, const CodeArgs &p_args) {
        // A text whose menu position is anything but 0 ends up as "0".
        const int position = CodeGen::menuPosition(QStringLiteral("yes_no"), CodeGen::argText(p_args, p_index));
        return CodeValue(position == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    };
}

ArgMap matrixColour(int p_index)
{
    return [p_index](CodeGen &, const CodeArgs &p_args) {
        const QStringList &letters = PythonCode::matrixColorLetters;
        const int position = CodeGen::menuPosition(QStringLiteral("matrix_color"),
                                                   CodeGen::argText(p_args, p_index));
        // The position is checked at both ends, so an item not found in the menu, or a menu longer
        // than the letter list, falls back to c.
        const QString letter = position >= 0 && position < letters.size() ? letters.at(position)
                                                                          : QStringLiteral("c");
        // The quotes belong to the generated code: position 1 yields "g" as a Python string.
        return CodeValue(QStringLiteral("\"%1\"").arg(letter));
    };
}

// The builders' calls, each made once.
struct MachineLearningCalls
{
    // Must stay the first member. Members are initialised in the order they are declared, and each
    // rule below reads this one.
    const Form S = Form::Statement;
    const CodeGen::BlockRule getGesture = call("getGesture", 1, {menuOffset("gesture", 0, 0)}, S);
    const CodeGen::BlockRule cameraIp = call("cameraIP", 1, {quoted(0)}, S);
    const CodeGen::BlockRule cameraNum = call("cameraNum", 1, {menuOffset("camera_type", 0, 0)}, S);
    // Only the text at position 1 is quoted. The other four arguments keep their places and go
    // through arg().
    const CodeGen::BlockRule putText = call("pt_draw_putText", 5, {arg(0), quoted(1), arg(2), arg(3), arg(4)}, S);
    const CodeGen::BlockRule getImage = call("getimage", 1, {pathQuoted(0)}, S);
    // The path is the block's second argument but the first of the call, so these positions are
    // swapped on purpose of the mapping list, not of the block.
    const CodeGen::BlockRule saveImage = call("saveimage", 2, {pathQuoted(1), arg(0)}, S);
    const CodeGen::BlockRule openWindow = call("openwindow", 2, {quoted(0), arg(1)}, S);
    const CodeGen::BlockRule videoGetImage = call("video_getimage", 2, {pathQuoted(0), arg(1)}, S);
    const CodeGen::BlockRule colorShow = call("colorShow", 1, {menuOffset("color_filter", 0, 0)}, S);
    const CodeGen::BlockRule split = call("split", 2, {arg(0), menuOffset("img_chn", 1, 0)}, S);
    const CodeGen::BlockRule toColorSpace = call("tocolorspace", 2, {arg(0), menuOffset("color_space", 1, 0)}, S);
    const CodeGen::BlockRule inRange = call("inRangge", 2, {arg(0), menuOffset("img_color_filter", 1, 0)}, S);
    const CodeGen::BlockRule yData = call("yData", 1, {yes(0)}, S);
    // Positions 0, 1 and 4 go through arg(), position 2 becomes 1 or 0 and position 3 a quoted
    // colour letter.
    const CodeGen::BlockRule outputMatrix =
        call("output_matrix", 5, {arg(0), arg(1), yes(2), matrixColour(3), arg(4)}, S);
};

const MachineLearningCalls &calls()
{
    // Built at the first call and then shared by all PythonCode objects. This works because the
    // rules keep no generator and receive it as their first argument.
    static const MachineLearningCalls table;
    return table;
}

} // namespace

// matrixColour() indexes this list by menu position, so 3 gives y. Reordering it would change the
// colours that programs show.
const QStringList PythonCode::matrixColorLetters = {"r", "g", "b", "y", "w", "m", "c"};

// This and the methods below pass *this to the shared rule, so nested blocks are rendered by the
// generator that was called.
QString PythonCode::genGetGesture(const CodeArgs &p_args) { return calls().getGesture(*this, p_args); }
QString PythonCode::genCameraIp(const CodeArgs &p_args) { return calls().cameraIp(*this, p_args); }
QString PythonCode::genCameraNum(const CodeArgs &p_args) { return calls().cameraNum(*this, p_args); }
QString PythonCode::genPutText(const CodeArgs &p_args) { return calls().putText(*this, p_args); }
QString PythonCode::genGetImage(const CodeArgs &p_args) { return calls().getImage(*this, p_args); }
QString PythonCode::genSaveImage(const CodeArgs &p_args) { return calls().saveImage(*this, p_args); }
QString PythonCode::genOpenWindow(const CodeArgs &p_args) { return calls().openWindow(*this, p_args); }
QString PythonCode::genVideoGetImage(const CodeArgs &p_args) { return calls().videoGetImage(*this, p_args); }
QString PythonCode::genColorShow(const CodeArgs &p_args) { return calls().colorShow(*this, p_args); }
QString PythonCode::genSplit(const CodeArgs &p_args) { return calls().split(*this, p_args); }
QString PythonCode::genToColorSpace(const CodeArgs &p_args) { return calls().toColorSpace(*this, p_args); }
QString PythonCode::genInRange(const CodeArgs &p_args) { return calls().inRange(*this, p_args); }
QString PythonCode::genYData(const CodeArgs &p_args) { return calls().yData(*this, p_args); }
QString PythonCode::genOutputMatrix(const CodeArgs &p_args) { return calls().outputMatrix(*this, p_args); }

void PythonCode::addMachineLearningRules(RuleTable &t)
{
    const Form S = Form::Statement;
    struct PassRow
    {
        int id;
        const char *function;
        int count;
    };
    // The names are written into the program exactly as spelled here, so a changed spelling
    // changes the call. The count is that of the block's arguments.
    const PassRow passRows[] = {
        {2101, "train", 0}, {2102, "frame", 0}, {2103, "numberShow", 0}, {2104, "carShow", 0},
        {2107, "draw_backgroud_init", 0}, {2108, "setcolor", 3}, {2109, "setthickness", 1},
        {2110, "img_show", 1}, {2111, "pt_draw_circle", 4}, {2112, "pt_draw_clipline", 9},
        {2113, "pt_draw_drawContours", 4}, {2114, "pt_draw_ellipse", 8},
        {2115, "pt_draw_fillConvexPoly", 7}, {2116, "pt_draw_line", 5},
        {2117, "pt_draw_polylines", 7}, {2119, "pt_draw_rectangle", 5},
        {2123, "refreshWindow", 1}, {2125, "skinFast", 0}, {2126, "qrcode", 0},
        {2128, "getshape_x", 1}, {2129, "getshape_y", 1}, {2130, "setshape", 3},
        {2132, "merge", 3}, {2133, "copyMakeBorder", 4}, {2134, "add", 2}, {2135, "subtract", 2},
        {2136, "addWeighted", 4}, {2137, "bitwise_and", 2}, {2138, "bitwise_or", 2},
        {2139, "bitwise_not", 1}, {2140, "bitwise_xor", 2}, {2144, "artisan_matrix", 3},
        {2146, "pltSimulate", 0},
    };
    for (const PassRow &row : passRows)
        t.insert(row.id, callAll(row.function, row.count, S));

    // Unlike own() in languageRules(), this makes no count check. The expected count is given to
    // call() in MachineLearningCalls instead.
    const auto builder = [](QString (PythonCode::*p_builder)(const CodeArgs &)) {
        return [p_builder](CodeGen &p_gen, const CodeArgs &p_args) {
            return (static_cast<PythonCode &>(p_gen).*p_builder)(p_args);
        };
    };
    // These ids do not overlap with those in passRows. A block whose arguments start to need
    // rewriting should move from there to here.
    add(t, {2100}, builder(&PythonCode::genGetGesture));
    add(t, {2105}, builder(&PythonCode::genCameraIp));
    add(t, {2106}, builder(&PythonCode::genCameraNum));
    add(t, {2118}, builder(&PythonCode::genPutText));
    add(t, {2120}, builder(&PythonCode::genGetImage));
    add(t, {2121}, builder(&PythonCode::genSaveImage));
    add(t, {2122}, builder(&PythonCode::genOpenWindow));
    add(t, {2124}, builder(&PythonCode::genVideoGetImage));
    add(t, {2127}, builder(&PythonCode::genColorShow));
    add(t, {2131}, builder(&PythonCode::genSplit));
    add(t, {2141}, builder(&PythonCode::genToColorSpace));
    add(t, {2142}, builder(&PythonCode::genInRange));
    add(t, {2145}, builder(&PythonCode::genYData));
    add(t, {2147}, builder(&PythonCode::genOutputMatrix));
}
