/*
 * Turns the attributes of one template element into components and layout settings on its object.
 * BuildElement adds the graphic first, then the control, the ties to a toggle, the placement, the
 * pose and the arrangement, and each step draws on the same AttributeReader. As that hands out an
 * attribute once, the order of the steps decides who gets a shared name: in a Text, size and align
 * go to the letters and are gone when placement and arrangement ask for them. An attribute that no
 * step takes stays unread in the reader.
 */
#include "engine/ui/templates/Elements.h"

#include <algorithm>
#include <array>

#include "engine/Strings.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/templates/AttributeReader.h"
#include "engine/ui/widgets/Dropdown.h"

namespace engine {

// The values that only elements have; AttributeReader finds these by their types.

static void ParseValue(std::string_view text, Length& length) {
    if (text == "fit" || text == "auto") {
        length = text == "fit" ? Length::Fit() : Length{};
    } else if (text == "grow") {
        length = Length::Grow();
    } else if (text.ends_with('%')) {
        // The number passes through Value on its way: "50%" is read as 50 and becomes a Fraction
        // of 0.5.
        ParseValue(text.substr(0, text.size() - 1), length.Value);
        length = {Length::Mode::Fraction, length.Value / 100};
    } else {
        length.Kind = Length::Mode::Fixed;
        ParseValue(text, length.Value);
    }
}

// "all", "vertical horizontal" or "top right bottom left".
static void ParseValue(std::string_view text, Insets& insets) {
    std::vector<float> sides;
    ParseValue(text, sides);
    // Three are refused because the wrap-around below would give the left side the number of the
    // top.
    if (sides.empty() || sides.size() == 3 || sides.size() > 4)
        throw std::invalid_argument("1, 2 or 4 numbers are needed");
    // Sides count from 0 as top, right, bottom, left, and wrap around the numbers given. With "8
    // 16", side(3) is sides[1], so left and right get 16, and side(2) is sides[0], so top and
    // bottom get 8.
    const auto side = [&](std::size_t index) { return sides[index % sides.size()]; };
    insets = {{side(3), side(0)}, {side(1), side(2)}};
}

static void ParseValue(std::string_view text, Align& align) {
    using enum Align;
    align = ParseChoice<Align>(text, {{"start", Start},
                                      {"left", Start},
                                      {"top", Start},
                                      {"center", Center},
                                      {"end", End},
                                      {"right", End},
                                      {"bottom", End},
                                      {"stretch", Stretch},
                                      {"between", Between}});
}

static void ParseValue(std::string_view text, Flow& flow) {
    using enum Flow;
    flow = ParseChoice<Flow>(text, {{"stack", Stack}, {"row", Row}, {"column", Column}, {"grid", Grid}});
}

static void ParseValue(std::string_view text, TextAlign& align) {
    using enum TextAlign;
    align = ParseChoice<TextAlign>(
        text, {{"left", Left}, {"start", Left}, {"center", Center}, {"right", Right}, {"end", Right}});
}

static void ParseValue(std::string_view text, FillOrigin& origin) {
    using enum FillOrigin;
    origin = ParseChoice<FillOrigin>(
        text, {{"left", Left}, {"right", Right}, {"top", Top}, {"bottom", Bottom}, {"radial", Radial}});
}

static void ParseValue(std::string_view text, SpriteFit& fit) {
    using enum SpriteFit;
    fit = ParseChoice<SpriteFit>(text, {{"contain", Contain}, {"cover", Cover}, {"stretch", Stretch}});
}

namespace {

// Only Text, Image, Icon, Polygon and ScrollView are told apart by tag when an element is built
// here; the others differ by their attributes alone.
constexpr std::array<std::string_view, 10> ElementTags{"Panel", "Box",   "Row",  "Column",  "Grid",
                                                       "Text",  "Image", "Icon", "Polygon", "ScrollView"};

// Gives fractions of a rect with y growing upwards, so "top-left" is {0, 1}. Serves both the
// anchor and the pivot.
Vec2 ParsePoint(std::string_view name) {
    return ParseChoice<Vec2>(name, {{"top-left", {0, 1}},
                                    {"top", {0.5f, 1}},
                                    {"top-right", {1, 1}},
                                    {"left", {0, 0.5f}},
                                    {"center", {0.5f, 0.5f}},
                                    {"right", {1, 0.5f}},
                                    {"bottom-left", {0, 0}},
                                    {"bottom", {0.5f, 0}},
                                    {"bottom-right", {1, 0}}});
}

void ReadPlacement(Rect& rect, AttributeReader& attributes) {
    auto& placement = rect.EditPlacement();
    attributes.With("anchor", [&](const std::string& name) {
        // A "fill" is the centre anchor with both lengths growing. It comes first, so that w, h or
        // grow can still replace either length.
        if (name == "fill") placement.Width = placement.Height = Length::Grow();
        placement.Anchor = ParsePoint(name == "fill" ? "center" : name);
    });
    if (const auto size = attributes.Find<Vec2>("size")) rect.SetSize(*size);
    attributes.Read("w", placement.Width);
    attributes.Read("h", placement.Height);
    if (const auto shares = attributes.Find<float>("grow")) {
        // Grows along the parent's flow: the width in a row, the height in any other flow or
        // without a parent. The parent's arrangement must therefore be read before its children
        // are built.
        const bool inRow = rect.Parent() && rect.Parent()->GetArrangement().Kind == Flow::Row;
        (inRow ? placement.Width : placement.Height) = Length::Grow(*shares);
    }
    attributes.Read("min-w", placement.MinSize.X);
    attributes.Read("min-h", placement.MinSize.Y);
    attributes.Read("max-w", placement.MaxSize.X);
    attributes.Read("max-h", placement.MaxSize.Y);
    attributes.Read("margin", placement.Margin);
    attributes.Read("keep-room", placement.KeepsRoom);
    placement.Self = attributes.Find<Align>("self");
}

void ReadPose(Rect& rect, AttributeReader& attributes) {
    // Position, scale and rotation are set even when their attributes are absent, whereas the
    // pivot and the flags further down then keep what they had.
    rect.SetAnchoredPosition({attributes.Find<float>("x").value_or(0), attributes.Find<float>("y").value_or(0)});
    rect.SetScale(attributes.Find<Vec2>("scale").value_or(Vec2{1, 1}));
    rect.SetRotation(attributes.Find<float>("rotation").value_or(0));
    attributes.With("pivot", [&](const std::string& name) { rect.SetPivot(ParsePoint(name)); });
    attributes.Read("clip", rect.Clips);
    attributes.Read("blocks", rect.BlocksInput);
    attributes.Read("raised", rect.Raised);
}

void ReadArrangement(Rect& rect, AttributeReader& attributes) {
    auto& arrangement = rect.EditArrangement();
    attributes.Read("layout", arrangement.Kind);
    // Has to stand between reading the layout and reading "align": it needs the final kind, and an
    // explicit align must still win over it.
    if (arrangement.Kind == Flow::Row) arrangement.Across = Align::Center;
    attributes.Read("padding", arrangement.Padding);
    attributes.Read("gap", arrangement.Gap);
    attributes.Read("align", arrangement.Across);
    attributes.Read("justify", arrangement.Justify);
    attributes.Read("columns", arrangement.Columns);
    if (arrangement.Columns < 1) attributes.Node().Fail("columns: at least one is needed");
}

Graphic& AddText(SceneObject& object, AttributeReader& attributes, const std::optional<std::string>& sample) {
    auto& text = object.AddComponent<Text>();
    // A sample wins over the text attribute, and that over the element's content. The arguments of
    // value_or are evaluated in any case, so "text" is taken from the reader even when a sample
    // replaces it.
    text.SetText(sample.value_or(attributes.Find<std::string>("text").value_or(attributes.Node().Content)));
    auto& style = text.EditStyle();
    attributes.With("font", [&](const std::string& name) { style.Face = Theme::GetFont(name); });
    attributes.Read("size", style.Size);
    // The negated comparison also refuses a size that is not a number. It runs without a size
    // attribute too, and so checks the default as well.
    if (!(style.Size >= SmallestTextSize)) attributes.Node().Fail("size: no text is smaller than 18");
    attributes.Read("line-spacing", style.LineSpacing);
    attributes.Read("align", style.Alignment);
    attributes.Read("valign", style.Vertical);
    attributes.Read("lines", style.MaxLines);
    attributes.Read("rich", style.Rich);
    attributes.Read("shrink", style.Shrinks);
    attributes.Read("overflow", style.Overflows);
    // A colour alone gives an outline 2 wide; "outline-width", read next, can change that.
    if (attributes.Read("outline", text.OutlineColor)) text.OutlineWidth = 2;
    attributes.Read("outline-width", text.OutlineWidth);
    return text;
}

Graphic& AddPolygon(SceneObject& object, AttributeReader& attributes, const std::optional<std::string>& sample) {
    auto& polygon = object.AddComponent<Polygon>();
    attributes.Read("sides", polygon.Sides);
    attributes.Read("rings", polygon.Rings);
    attributes.Read("ring-color", polygon.RingColor);
    // Only a preview has a sample, here the list of distances to draw. The sides must have been
    // read by now, as they are passed along with it.
    if (sample) {
        std::vector<float> distances;
        ParseValue(*sample, distances);
        polygon.DrawPolygon(polygon.Sides, distances);
    }
    return polygon;
}

void ReadShape(Image& image, AttributeReader& attributes) {
    // Runs before AddImage reads the sprite and the icon, since it may set an empty sprite that
    // these must be able to replace.
    attributes.With("radius",
                    [&](const std::string& text) { ParseValue(text == "full" ? "9999" : text, image.CornerRadius); });
    if (attributes.Read("border", image.BorderColor)) image.BorderWidth = 2;
    attributes.Read("border-width", image.BorderWidth);
    image.BottomColor = attributes.Find<Color>("bg-bottom");
    image.LipColor = attributes.Find<Color>("lip");

    // A background decides the colour even when there is a border. With a border alone the image
    // is hollow and takes the border's colour. With neither, it gets an empty sprite, unless a
    // color or material is still waiting; Has only looks, so both stay for later steps.
    if (const auto fill = attributes.Find<Color>("bg")) {
        image.SetColor(*fill);
    } else if (image.BorderWidth > 0) {
        image.Hollow = true;
        image.SetColor(image.BorderColor);
    } else if (!attributes.Has("color") && !attributes.Has("material")) {
        image.SetSprite(SpriteRef{});
    }
}

Graphic& AddImage(SceneObject& object, AttributeReader& attributes, const std::optional<std::string>& sample) {
    auto& image = object.AddComponent<Image>();
    ReadShape(image, attributes);
    attributes.With("sprite", [&](const std::string& name) { image.SetSprite(name); });
    attributes.With("icon", [&](const std::string& name) { image.SetIcon(name); });
    // Lets <Icon>star</Icon> stand for icon="star"; the attribute wins when both are given.
    if (attributes.Node().Tag == "Icon" && image.Icon().empty()) image.SetIcon(attributes.Node().Content);
    // Comes after sprite and icon, so that a preview's sample replaces them. A name that is no
    // known sprite counts as an icon, unless it has a slash: then it is the path of a picture not
    // found, and the icon "image" takes its place.
    if (sample)
        Sprite::Find(*sample) ? image.SetSprite(*sample)
                              : image.SetIcon(Strings::Contains(*sample, "/") ? "image" : *sample);

    attributes.Read("fit", image.Fit);
    attributes.Read("fill-from", image.FillFrom);
    image.SetFillAmount(attributes.Find<float>("fill").value_or(1));
    attributes.With("material", [&](const std::string& name) { image.SetMaterial(name); });
    // The hole is written into the image's material, so the material has to be chosen first.
    attributes.Read("hole-radius", image.GetMaterial().Radius);
    attributes.Read("hole-center", image.GetMaterial().Center);
    return image;
}

Graphic* AddGraphic(SceneObject& object, AttributeReader& attributes, bool preview) {
    const auto& tag = attributes.Node().Tag;
    auto sample = attributes.Find<std::string>("sample");
    // Taken from the reader first and dropped only then, so that a sample does not count as unread
    // outside a preview.
    if (!preview) sample.reset();
    if (tag == "Text") return &AddText(object, attributes, sample);
    if (tag == "Polygon") return &AddPolygon(object, attributes, sample);

    // Any of these gives an element of whatever tag an Image, so a bare control has one too. A
    // "color" alone does not: on a plain Row it finds no graphic and stays unread.
    constexpr std::array pictorial{"bg", "border", "radius", "sprite", "material", "control"};
    const bool wanted = std::ranges::any_of(pictorial, [&](const char* name) { return attributes.Has(name); });
    return wanted || tag == "Image" || tag == "Icon" ? &AddImage(object, attributes, sample) : nullptr;
}

Control& AddControl(SceneObject& object, AttributeReader& attributes, std::string_view kind) {
    if (kind == "button") return object.AddComponent<Button>();
    if (kind == "dropdown") return object.AddComponent<Dropdown>();
    if (kind == "field") {
        auto& field = object.AddComponent<InputField>();
        attributes.Read("limit", field.CharacterLimit);
        return field;
    }
    // Thrown inside the With of ReadControl, which reports it under "control".
    if (kind != "toggle") throw std::invalid_argument("it is one of: button toggle field dropdown");
    auto& toggle = object.AddComponent<Toggle>();
    toggle.SetIsOnWithoutNotify(attributes.Find<bool>("on").value_or(false));
    return toggle;
}

void ReadControl(SceneObject& object, AttributeReader& attributes) {
    // The attributes of a control are read only in here, so "interactable" or "on" without a
    // "control" stays unread.
    attributes.With("control", [&](const std::string& kind) {
        auto& control = AddControl(object, attributes, kind);
        control.SetInteractable(attributes.Find<bool>("interactable").value_or(true));
        attributes.Read("shows-state", control.ShowsState);
    });
}

// Ties the element to the state of the toggle that it is, or is in.
void ReadToggleState(SceneObject& object, Graphic* graphic, AttributeReader& attributes) {
    // Looked up only when an attribute needs it, so that elements outside a toggle pass. The call
    // has to be made inside With, which turns the exception into a report that names the
    // attribute.
    const auto toggle = [&]() -> Toggle& {
        const auto found = object.GetComponentInParent<Toggle>();
        if (!found) throw std::invalid_argument("it belongs inside a toggle");
        return *found;
    };
    attributes.With("when", [&](const std::string& state) {
        toggle().ShowWhen(ParseChoice<bool>(state, {{"on", true}, {"off", false}}), object);
    });
    // Both names do the same, tinting the element's one graphic while the toggle is on. Without a
    // graphic they are left unread.
    for (const char* name : {"on-color", "on-bg"}) {
        if (graphic)
            attributes.With(name,
                            [&](const std::string& color) { toggle().TintWhenOn(*graphic, Theme::GetColor(color)); });
    }
}

}  // namespace

bool IsElement(std::string_view tag) {
    return std::ranges::find(ElementTags, tag) != ElementTags.end();
}

SceneObject& BuildElement(Rect& rect, AttributeReader& attributes, bool preview) {
    auto& object = rect.GetObject();
    const auto& node = attributes.Node();
    if (!node.Content.empty() && node.Tag != "Text" && node.Tag != "Icon") node.Fail("text belongs in a <Text>");

    Graphic* graphic = AddGraphic(object, attributes, preview);
    // After AddGraphic, so that "color" replaces the colour that a background or border has set.
    if (graphic) attributes.With("color", [&](const std::string& name) { graphic->SetColor(Theme::GetColor(name)); });
    if (const auto alpha = attributes.Find<float>("alpha")) {
        // Without a graphic there is nothing to carry the alpha, so a CanvasGroup on the object
        // does.
        graphic ? graphic->SetAlpha(*alpha) : CanvasGroup::Of(object).SetAlpha(*alpha);
    }
    ReadControl(object, attributes);
    // Must follow ReadControl, as an element that is itself the toggle has to find the one just
    // added.
    ReadToggleState(object, graphic, attributes);
    ReadPlacement(rect, attributes);

    // A ScrollView is split in two: placement and pose apply to the outer rect, while the
    // arrangement goes to its content. For other tags both are the same rect.
    Rect* container = &rect;
    if (node.Tag == "ScrollView") {
        container = &ScrollView::AddTo(object, attributes.Find<bool>("horizontal").value_or(false)).Content();
    }
    ReadPose(rect, attributes);
    ReadArrangement(*container, attributes);
    // For a ScrollView this is the content's object, not the one that was passed in.
    return container->GetObject();
}

}  // namespace engine
