#pragma once

#include <cstddef>
#include <cstdint>

namespace zorvgui::internal::form::model {

/// Names each meta-object of the form model by its place in the package object.
///
/// The order says what belongs to what: a type is followed by its properties and operations, an operation by its
/// arguments, and an enumeration by its literals.
///
/// It is as wide as an `int`, as the library's exported functions take it from a program's inline code: see
/// `kz::zero::WideBool` for why.
enum class Slot : std::uint32_t {
    RootPackage,
    Package_zorvgui,
    Package_internal,
    Package_form,
    Package_model,

    AbstractFileSelector,
    AbstractFileSelector_AllowedFileTypes,
    AbstractFileSelector_AllowFolders,
    AbstractFileSelector_AllowMultiSelect,
    AbstractFileSelector_InitialDir,
    AbstractFileSelector_Width,

    Button,
    Button_Text,
    Button_Description,
    Button_fire,
    Button_fire_resultHolder,

    Checkbox,
    Checkbox_Text,
    Checkbox_Value,
    Checkbox_getValue,

    ComboBox,
    ComboBox_Items,
    ComboBox_Selected,
    ComboBox_getValue,

    Container,
    Container_Children,

    ContentPanel,
    ContentPanel_DijitModule,
    ContentPanel_Html,

    DecoratedMessage,
    DecoratedMessage_Message,
    DecoratedMessage_Help,
    DecoratedMessage_Sticky,

    Field,
    Field_Description,
    Field_Message,
    Field_InlineMessage,
    Field_Editing,
    Field_Busy,
    Field_ValidationEnabled,
    Field_ValidateOnCommit,
    Field_Modified,
    Field_AccessoryPosition,
    Field_commit,
    Field_commit_commitResult,
    Field_validate,
    Field_validate_committing,
    Field_validate_validationResult,

    FileSelector,
    FileSelector_Value,
    FileSelector_getValue,

    Form,
    Form_Panels,
    Form_Busy,
    Form_commit,
    Form_cancel,
    Form_goTo,
    Form_goTo_widget,
    Form_goTo_resultHolder,

    FormPanel,
    FormPanel_Name,
    FormPanel_Icon,
    FormPanel_ShowHeader,
    FormPanel_HeaderLevel,

    Heading,
    Heading_Level,

    Hyperlink,

    Icon,
    Icon_SmallIconClass,
    Icon_IconClass,
    Icon_SmallIconBytes,
    Icon_IconBytes,

    Item,
    Item_Name,
    Item_Description,
    Item_Value,
    Item_Selectable,

    KeyValuePair,
    KeyValuePair_Key,

    Label,
    Label_Text,
    Label_Alignment,

    LabeledField,
    LabeledField_Label,
    LabeledField_ShowLabel,

    LinkParam,
    LinkParam_Param,
    LinkParam_Value,

    MultiFileSelector,
    MultiFileSelector_Values,
    MultiFileSelector_getValue,

    MultiTextField,
    MultiTextField_Values,
    MultiTextField_Width,
    MultiTextField_getValue,

    Panel,
    Panel_FieldLabelPosition,
    Panel_FieldLabelAlignment,
    Panel_Indent,

    PlainText,
    PlainText_Content,
    PlainText_Highlights,

    RadioButtonGroup,

    ResultHolder,
    ResultHolder_Passed,
    ResultHolder_Message,

    Spinner,
    Spinner_Value,
    Spinner_Min,
    Spinner_IncludeMin,
    Spinner_Max,
    Spinner_IncludeMax,
    Spinner_StepSize,
    Spinner_NumberFormat,
    Spinner_getValue,

    Styled,
    Styled_OuterStyles,
    Styled_InnerStyles,

    Tab,
    Tab_Name,

    TabbedPane,
    TabbedPane_Tabs,
    TabbedPane_TabPosition,
    TabbedPane_SelectedIndex,
    TabbedPane_Resizable,

    Text,
    Text_Html,

    TextEditor,
    TextEditor_Syntax,
    TextEditor_Resizable,

    TextField,
    TextField_Value,
    TextField_SelectionStart,
    TextField_SelectionEnd,
    TextField_CaretIndex,
    TextField_Width,
    TextField_getValue,

    TransportableValue,
    TransportableValue_StringValue,
    TransportableValue_IntValue,
    TransportableValue_DoubleValue,
    TransportableValue_BooleanValue,

    UiMessage,
    UiMessage_Message,
    UiMessage_Html,
    UiMessage_Type,

    Widget,
    Widget_Parent,
    Widget_Enabled,
    Widget_Visible,
    Widget_Focused,
    Widget_Highlighted,
    Widget_WidgetTag,
    Widget_Metadata,
    Widget_emphasize,
    Widget_emphasize_emphasis,
    Widget_emphasize_emphasizeResult,
    Widget_linkFired,
    Widget_linkFired_action,
    Widget_linkFired_params,

    AccessoryPosition,
    AccessoryPosition_RIGHT,
    AccessoryPosition_BOTTOM,

    Alignment,
    Alignment_LEFT,
    Alignment_CENTER,
    Alignment_RIGHT,

    Emphasis,
    Emphasis_LOW,
    Emphasis_MEDIUM,
    Emphasis_HIGH,

    FieldWidth,
    FieldWidth_NARROWEST,
    FieldWidth_NARROW,
    FieldWidth_NORMAL,
    FieldWidth_WIDE,

    HeadingLevel,
    HeadingLevel_H1,
    HeadingLevel_H2,
    HeadingLevel_H3,
    HeadingLevel_H4,
    HeadingLevel_H5,
    HeadingLevel_H6,

    LabelPosition,
    LabelPosition_NONE,
    LabelPosition_LEFT,
    LabelPosition_TOP,

    MessageType,
    MessageType_INFO,
    MessageType_WARNING,
    MessageType_ERROR,

    Syntax,
    Syntax_TEXT,
    Syntax_TARNEX,
    Syntax_C,
    Syntax_CPP,

    TabPosition,
    TabPosition_TOP,
    TabPosition_LEFT,
    TabPosition_BOTTOM,
    TabPosition_RIGHT,
};

inline constexpr std::size_t slotCount = static_cast<std::size_t>(Slot::TabPosition_RIGHT) + 1;

}  // namespace zorvgui::internal::form::model
