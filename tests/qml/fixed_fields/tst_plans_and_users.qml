// What recovery plans and users keep.
FixedFieldsCase {
    name: "FixedFieldsOfPlansAndUsers"
    kinds: ["recovery plan", "user"]
}
